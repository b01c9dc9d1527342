/*
 * Holds fixed tables of letter shares and common words for English, German, French and Spanish,
 * and hands them out by language as views. A share is found by its position alone, so each
 * frequency table must follow the order of the board's row for its language: a reader uses a
 * letter's code straight as the index. The tables are constant and last as long as the program, so
 * the spans own nothing and may be kept. English also answers for a language value the switches do
 * not name.
 */
#include "players/language_odds.h"

#include <array>

namespace talvoria::players {
namespace {

// clang-format off
constexpr std::array<double, 26> kEnglishFrequencies{
    8.2, 1.5, 2.8, 4.3, 12.7, 2.2, 2.0, 6.1, 7.0, 0.15, 0.77, 4.0, 2.4,     // A to M
    6.7, 7.5, 1.9, 0.1, 6.0, 6.3, 9.1, 2.8, 1.0, 2.4, 0.15, 2.0, 0.07,      // N to Z
};
// The shares need not add up to 100: these come to 99.89. The reader divides each by the sum of
// the letters still open, so only their ratios count.
constexpr std::array<double, 26> kGermanFrequencies{
    6.5, 1.9, 2.7, 5.1, 17.4, 1.7, 3.0, 4.8, 7.6, 0.3, 1.2, 3.4, 2.5,
    9.8, 2.5, 0.8, 0.02, 7.0, 7.3, 6.2, 4.4, 0.7, 1.9, 0.03, 0.04, 1.1,
};
// An std::array accepts fewer numbers than its size and sets the rest to 0, without an error. A
// number lost in an edit would move the later letters one place and leave Z at 0, so keep thirteen
// to a line.
constexpr std::array<double, 26> kFrenchFrequencies{
    7.6, 0.9, 3.3, 3.7, 14.7, 1.1, 0.9, 0.7, 7.5, 0.6, 0.05, 5.5, 3.0,
    7.1, 5.4, 3.0, 1.4, 6.6, 7.9, 7.2, 6.3, 1.8, 0.05, 0.4, 0.3, 0.3,
};
// Ñ has its own place after N, so from O on each letter sits one index later than in the other
// tables: O is 14 in English and 15 here. A code means something only together with its language.
constexpr std::array<double, 27> kSpanishFrequencies{
    12.5, 1.4, 4.7, 5.9, 13.7, 0.7, 1.0, 0.7, 6.2, 0.4, 0.02, 5.0, 3.2,
    6.7, 0.3, 8.7, 2.5, 0.9, 6.9, 8.0, 4.6, 3.9, 0.9, 0.02, 0.2, 0.9, 0.5,  // N, Ñ to Z
};

// The order carries meaning, so a new word belongs at its rank and not at the end.
constexpr std::string_view kEnglishWords[] = {
    "THE", "OF", "AND", "TO", "A", "IN", "IS", "IT", "YOU", "THAT", "HE", "WAS", "FOR", "ON", "ARE", "WITH",
    "AS", "I", "HIS", "THEY", "BE", "AT", "ONE", "HAVE", "THIS", "FROM", "OR", "HAD", "BY", "NOT", "BUT",
    "WHAT", "ALL", "WERE", "WE", "WHEN", "YOUR", "CAN", "SAID", "THERE", "AN", "EACH", "WHICH", "SHE", "DO",
    "HOW", "THEIR", "IF", "WILL", "UP", "OTHER", "ABOUT", "OUT", "MANY", "THEN", "THEM", "THESE", "SO",
    "SOME", "HER", "WOULD", "MAKE", "LIKE", "HIM", "INTO", "TIME", "HAS", "LOOK", "TWO", "MORE", "GO", "SEE",
    "NO", "WAY", "COULD", "MY", "THAN", "FIRST", "BEEN", "CALL", "WHO", "ITS", "NOW", "FIND", "LONG", "DOWN",
    "DAY", "DID", "GET", "COME", "MADE", "MAY", "OVER", "NEW", "LIFE", "WORLD", "HOME", "LOVE", "GOOD",
    "GREAT", "LITTLE", "OLD", "BIG", "BACK", "JUST", "ONLY", "KNOW", "TAKE", "YEAR", "NIGHT", "HAND", "HEAD",
    "HEART", "LIGHT", "WATER", "HOUSE", "MAN", "WOMAN", "BEST", "LAST", "NEVER", "EVERY", "AROUND", "UNDER",
    "AFTER", "BEFORE", "THROUGH", "OFF", "OUR", "ME", "ANY", "WELL", "ALWAYS", "AGAIN", "END", "KEEP",
};
// Umlauts and ß are spelled out, as in FUER, UEBER and GROSS, so a word has as many letters here
// as it takes cells on the board.
constexpr std::string_view kGermanWords[] = {
    "DER", "DIE", "UND", "IN", "DEN", "VON", "ZU", "DAS", "MIT", "SICH", "DES", "AUF", "FUER", "IST", "IM",
    "DEM", "NICHT", "EIN", "EINE", "ALS", "AUCH", "ES", "AN", "WERDEN", "AUS", "ER", "HAT", "DASS", "SIE",
    "NACH", "WIRD", "BEI", "EINER", "UM", "AM", "SIND", "NOCH", "WIE", "EINEM", "UEBER", "EINEN", "SO", "ZUM",
    "WAR", "HABEN", "NUR", "ODER", "ABER", "VOR", "ZUR", "BIS", "MEHR", "DURCH", "MAN", "SEIN", "WURDE",
    "KANN", "GEGEN", "VOM", "SCHON", "WENN", "HABE", "SEINE", "IHRE", "DANN", "UNTER", "WIR", "SOLL", "ICH",
    "JAHR", "ZWEI", "DIESE", "WIEDER", "KEINE", "UNS", "ALLE", "DU", "MEIN", "GUT", "GROSS", "KLEIN", "ALT",
    "NEU", "ZEIT", "TAG", "NACHT", "HAUS", "WELT", "LEBEN", "LIEBE", "HERZ", "HAND", "KOPF", "WASSER", "MANN",
    "FRAU", "KIND", "GELD", "WEG", "ALLES", "NICHTS", "IMMER", "NIE", "HEUTE", "MORGEN", "GLUECK", "ENDE",
    "ANFANG", "VIEL", "GANZ", "GEHT", "KOMMT", "MACHT", "GIBT", "HIER", "DORT", "WAS",
};
// Accents are dropped and ligatures parted, as in ETE, MEME and COEUR: the French frequencies have
// 26 places, none of them for an accented letter.
constexpr std::string_view kFrenchWords[] = {
    "DE", "LA", "LE", "ET", "LES", "DES", "EN", "UN", "DU", "UNE", "QUE", "EST", "POUR", "QUI", "DANS", "PAR",
    "PLUS", "PAS", "AU", "SUR", "NE", "SE", "CE", "IL", "SONT", "AUX", "ON", "AVEC", "SON", "SA", "OU",
    "MAIS", "NOUS", "COMME", "VOUS", "ELLE", "ILS", "LEUR", "TOUT", "FAIT", "ETE", "ETRE", "AVOIR", "BIEN",
    "SANS", "SES", "CETTE", "MEME", "DEUX", "ENCORE", "AUSSI", "TOUS", "TRES", "PEU", "FAIRE", "DIRE", "JE",
    "TU", "MON", "MA", "TON", "TA", "LUI", "JOUR", "NUIT", "TEMPS", "VIE", "MONDE", "AMOUR", "COEUR", "MAIN",
    "TETE", "EAU", "MAISON", "HOMME", "FEMME", "ENFANT", "BON", "BONNE", "GRAND", "GRANDE", "PETIT", "PETITE",
    "NOUVEAU", "VIEUX", "TOUJOURS", "JAMAIS", "RIEN", "CHOSE", "FOIS", "ANS", "A", "Y", "SI", "MES", "TES",
    "NOTRE", "VOTRE", "FIN", "ROI", "CIEL", "TERRE", "FEU",
};
// Accents go here too, as in CORAZON, but Ñ stays a letter. In UTF-8 it takes two bytes, so size()
// is not the number of letters: AÑO has three letters in four bytes.
constexpr std::string_view kSpanishWords[] = {
    "DE", "LA", "QUE", "EL", "EN", "Y", "A", "LOS", "SE", "DEL", "LAS", "UN", "POR", "CON", "NO", "UNA", "SU",
    "PARA", "ES", "AL", "LO", "COMO", "MAS", "O", "PERO", "SUS", "LE", "HA", "ME", "SI", "SIN", "SOBRE",
    "ESTE", "YA", "ENTRE", "CUANDO", "TODO", "ESTA", "SER", "SON", "DOS", "TAMBIEN", "FUE", "HABIA", "ERA",
    "MUY", "AÑOS", "HASTA", "DESDE", "MI", "PORQUE", "SOLO", "HAN", "YO", "HAY", "VEZ", "PUEDE", "TODOS",
    "ASI", "NOS", "NI", "PARTE", "TIENE", "UNO", "DONDE", "BIEN", "TIEMPO", "MISMO", "ESE", "AHORA", "CADA",
    "VIDA", "OTRO", "DIA", "NOCHE", "CASA", "MUNDO", "AMOR", "CORAZON", "MANO", "CABEZA", "AGUA", "HOMBRE",
    "MUJER", "BUENO", "BUENA", "GRANDE", "NUEVO", "NUNCA", "SIEMPRE", "NADA", "AÑO", "TU", "TE", "MAL",
    "CIELO", "TIERRA", "FUEGO", "SOL", "MAR",
};
// clang-format on

}  // namespace

// The arrays differ in type, 27 numbers for Spanish and 26 for the others. A span lets one
// function return them all and carries the length to check an index against.
std::span<const double> letterFrequencies(core::Language language)
{
    // Without a default label, a compiler that warns of unhandled enumerators points here when a
    // language is added.
    switch (language) {
    case core::Language::German: return kGermanFrequencies;
    case core::Language::French: return kFrenchFrequencies;
    case core::Language::Spanish: return kSpanishFrequencies;
    case core::Language::English: break;
    }
    return kEnglishFrequencies;
}

// The lists differ in length, so a caller must go by the size of the span.
std::span<const std::string_view> commonWords(core::Language language)
{
    switch (language) {
    case core::Language::German: return kGermanWords;
    case core::Language::French: return kFrenchWords;
    case core::Language::Spanish: return kSpanishWords;
    case core::Language::English: break;
    }
    return kEnglishWords;
}

}  // namespace talvoria::players
