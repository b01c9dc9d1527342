/*
 * Holds the game's translations against the English catalogue, for their values, access keys,
 * plural forms and way of writing money, and checks how the language to speak is picked and kept.
 * speak() switches the language for the whole process, and words(), money() and Qt's own captions
 * follow it, so a test that switches ends in English again for the tests after it. The language
 * itself comes from the choice kept in the settings file, else from the system's locale variables,
 * else it is English. The tests that write choices share that one settings file and remove it
 * before and after.
 */
#include "core/catalogue.h"
#include "services/choices.h"
#include "ui/qt/language.h"
#include "ui/qt/qt_choices.h"
#include "ui/qt/words.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace talvoria::ui {
namespace {

using core::Text;

// The length goes along because a string_view need not end in a zero byte.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The %n a text names, sorted, each as often as it stands.
QStringList placeholders(const QString& text)
{
    // One digit only, so "%12" would be found as "%1".
    static const QRegularExpression number(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        found << match.captured();
    }
    // Sorting lets a translation put its values in another order: "%2 of %1" and "%1 of %2" both
    // give "%1", "%2". A value named twice on one side and once on the other still differs.
    found.sort();
    return found;
}

// How many access keys a caption marks: an "&" before anything but another "&".
int accessKeys(const QString& text)
{
    int keys = 0;
    // Stopping one short of the end keeps text[i + 1] in range, and an "&" that ends the caption
    // marks no key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            keys += text[i + 1] != u'&' ? 1 : 0;
            // The character after an "&" belongs to it and is stepped over. In "&&Yes" the pair is
            // a written ampersand and counts 0; in "&&&Yes" the third one starts anew and counts
            // 1.
            ++i;
        }
    }
    return keys;
}

TEST(Translations, EveryTextIsTranslatedWithItsValuesAndItsAccessKeyAndWithoutTheEnglishSlips)
{
    for (const std::string_view language : services::kLanguages) {
        // The catalogue's source strings are English, so the other languages are measured against
        // them.
        if (language == "en") {
            continue;
        }
        // The translator is asked directly and not installed, so a text it lacks comes back empty
        // instead of falling back to the English, and the check for an empty text can catch it.
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("talvoria_") + qs(language), QStringLiteral(":/i18n")))
            << "the program holds the translation " << language;
        for (const core::CatalogueEntry& entry : core::catalogue()) {
            const QString source = QString::fromUtf8(entry.source);
            const QString translated = translator.translate(core::kTextContext, entry.source, entry.disambiguation);
            ASSERT_FALSE(translated.isEmpty())
                << language << " has no finished translation of \"" << entry.source << "\"";
            // A counted text has a form for every plural form of the language, each naming the values.
            for (const int n : entry.counted ? std::vector<int>{0, 1, 2, 5, 21} : std::vector<int>{}) {
                // Languages part these numbers differently: French puts 0 with 1, German and
                // Spanish put it with the plural. A form that drops the number, or names one more
                // value than the source, fails here.
                const QString form = translator.translate(core::kTextContext, entry.source, entry.disambiguation, n);
                EXPECT_EQ(placeholders(form), placeholders(source))
                    << language << " form for " << n << " \"" << form.toStdString() << "\" of \"" << entry.source
                    << "\"";
            }
            // An amount of money is filled in with the language's own sign: none stands beside it.
            for (std::size_t k = 0; k < entry.fieldCount; ++k) {
                // Fields count from 0 and placeholders from 1, so fields[0] fills "%1".
                const QString placeholder = QStringLiteral("%") + QString::number(k + 1);
                if (core::isMoney(entry.fields[k])) {
                    // Finds "$ %1" as well as "%1 $". The no-break space and the narrow no-break
                    // space are named because \s alone need not match them. As the amount brings
                    // its own sign, "%1 $" would come out with two.
                    const QRegularExpression signed_(QStringLiteral("\\$\\s*") + placeholder + QStringLiteral("|") +
                                                     placeholder + QStringLiteral("[\\s\\x{A0}\\x{202F}]*\\$"));
                    EXPECT_FALSE(signed_.match(translated).hasMatch())
                        << language << " \"" << translated.toStdString() << "\" writes a dollar sign beside an amount";
                }
            }
            EXPECT_EQ(placeholders(translated), placeholders(source))
                << language << " \"" << translated.toStdString() << "\" names other values than \"" << entry.source
                << "\"";
            // Only the number of keys must agree, not the letter: "SO&LVE" and "&LÖSEN" each mark
            // one.
            EXPECT_EQ(accessKeys(translated), accessKeys(source))
                << language << " \"" << translated.toStdString() << "\" for \"" << entry.source << "\"";
            // The English words keep their slips; a translation says what they mean.
            for (const char* slip : {"enouph", "constanint", "constinant", "Bankcrupt"}) {
                EXPECT_FALSE(translated.contains(QLatin1String(slip), Qt::CaseInsensitive))
                    << language << " \"" << translated.toStdString() << "\"";
            }
        }
    }
}

TEST(Translations, NoTwoTextsShareTheirEnglishWithoutADisambiguation)
{
    // Keyed by source and disambiguation together, the pair by which a translator looks a text up.
    // A null disambiguation counts as an empty one, so two texts with the same English pass only
    // if their disambiguations differ.
    std::map<std::pair<std::string, std::string>, Text> seen;
    for (const core::CatalogueEntry& entry : core::catalogue()) {
        const auto key = std::make_pair(std::string(entry.source),
                                        std::string(entry.disambiguation != nullptr ? entry.disambiguation : ""));
        // emplace leaves the earlier entry in place and gives false for a key already there.
        const auto [first, isNew] = seen.emplace(key, entry.text);
        EXPECT_TRUE(isNew) << "\"" << entry.source << "\" is the source of two texts: lupdate would merge them";
    }
}

// The texts whose number is a place or a value, not a count of things: "Consonant 2", "word 3",
// "phrase 12", "the count 5 is negative".
bool numbersAPlace(Text text)
{
    // A text not listed here counts things, so a new catalogue text with a number must have plural
    // forms unless it is added to this list.
    switch (text) {
    case Text::ConsonantDescription:
    case Text::BoardWord:
    case Text::SpokenAdded:
    case Text::SpokenReplaced:
    case Text::StorageAtRecord:
    case Text::StorageTextLengthPastRecord:
    case Text::StorageNegativeCount:
    case Text::StorageCountTooLarge:
    case Text::StorageNoRecord:
    case Text::StorageUnknownTag:
    case Text::ToolExportEmpty:
    case Text::ToolExportBlank:
    case Text::ToolExportNotInCodePage:
    case Text::ToolExportControlCharacter: return true;
    default: return false;
    }
}

TEST(Translations, EveryTextWithACountHasPluralFormsAndEnglishSaysOneForOne)
{
    for (const core::CatalogueEntry& entry : core::catalogue()) {
        // Only the first fieldCount places of the array are in use, so the search ends there and
        // not at the array's end.
        const auto* const end = entry.fields.begin() + entry.fieldCount;
        const bool numbers = std::any_of(entry.fields.begin(), end, [](core::Field field) {
            return field == core::Field::Count || field == core::Field::Seconds || field == core::Field::Number;
        });
        if (numbers && !numbersAPlace(entry.text)) {
            // This works one way only: a counted text without such a field is not reported.
            EXPECT_TRUE(entry.counted) << "\"" << entry.source << "\" names a count but has no plural forms";
        }
    }
    // English needs its plural forms filled in as well: 1 takes "cell", while 0 goes with the
    // plural, "cells".
    speak(QStringLiteral("en"));
    EXPECT_EQ(words({.text = Text::SpokenFreeLetters, .count = 1}),
              QStringLiteral("R, S, T, L, N and E show on 1 cell."));
    EXPECT_EQ(words({.text = Text::SpokenFreeLetters, .count = 0}),
              QStringLiteral("R, S, T, L, N and E show on 0 cells."));
    EXPECT_EQ(words({.text = Text::StatusSeconds, .seconds = 1}), QStringLiteral("1 second left"));
    EXPECT_EQ(words({.text = Text::ToolAdded, .count = 0}), QStringLiteral("Added 0 phrases."));
    speak(QStringLiteral("fr"));
    // The plural word must be missing for 0, since French uses its singular there. The check with
    // 2 then shows that the number itself is filled in.
    EXPECT_FALSE(words({.text = Text::ToolAdded, .count = 0}).contains(QStringLiteral("énigmes")))
        << "French counts 0 as one";
    EXPECT_TRUE(words({.text = Text::ToolAdded, .count = 2}).contains(QStringLiteral("2")));
    speak(QStringLiteral("en"));
}

TEST(Translations, MoneyIsWrittenOneWayInEachLanguage)
{
    // The amounts are written out to the character: English puts the sign first and groups
    // nothing, German and Spanish group with a point, French with a narrow no-break space. The
    // no-break space before the sign keeps a line from ending between the two.
    const std::map<QString, QStringList> expected{
        {QStringLiteral("en"), {QStringLiteral("$26850"), QStringLiteral("$850")}},
        {QStringLiteral("de"), {QStringLiteral("26.850\u00A0$"), QStringLiteral("850\u00A0$")}},
        {QStringLiteral("fr"), {QStringLiteral("26\u202F850\u00A0$"), QStringLiteral("850\u00A0$")}},
        {QStringLiteral("es"), {QStringLiteral("26.850\u00A0$"), QStringLiteral("850\u00A0$")}},
    };
    for (const auto& [language, amounts] : expected) {
        speak(language);
        EXPECT_EQ(money(26850), amounts[0]);
        EXPECT_EQ(money(850), amounts[1]);
        // Each message writes an amount as money() does, and none twice with a sign.
        const QString status = words({.text = Text::StatusMoney, .name = "ANN", .amount = 850, .total = 26850});
        // The English sentence is compared word for word after the loop.
        if (language != QLatin1String("en")) {
            EXPECT_TRUE(status.contains(amounts[0]) && status.contains(amounts[1])) << status.toStdString();
        }
        EXPECT_FALSE(status.contains(QStringLiteral("$$")) || status.contains(QStringLiteral("$ $")));
    }
    speak(QStringLiteral("es"));
    // In Spanish grouping starts at five digits, so 26850 becomes 26.850 but 1850 stays as it is.
    EXPECT_EQ(money(1850), QStringLiteral("1850\u00A0$")) << "Spanish leaves four digits whole";
    speak(QStringLiteral("en"));
    EXPECT_EQ(words({.text = Text::StatusMoney, .name = "ANN", .amount = 850, .total = 26850}),
              QStringLiteral("ANN $850 this round, $26850 in all"));
    // This text shows its amount bare in English, without a sign.
    EXPECT_EQ(words({.text = Text::FinalTotal, .amount = 1850}), QStringLiteral("1850"));
}

// The captions of a message box's standard buttons in the language installed now.
QStringList standardButtons()
{
    // The box is never shown: its buttons exist as soon as they are set. A new box for each call
    // takes its captions from the language spoken at that moment.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    QStringList captions;
    for (const QMessageBox::StandardButton button :
         {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No}) {
        captions << box.button(button)->text();
    }
    return captions;
}

TEST(Translations, SpeakingALanguageGivesTheGamesWordsAndQtsOwnAndEnglishGivesBackTheSource)
{
    const QStringList english = standardButtons();
    // English must be the language on entry. If an earlier test left another one behind, the
    // comparisons below would mean nothing, so the test stops here.
    ASSERT_EQ(english, (QStringList{"OK", "Cancel", "&Yes", "&No"}));
    // The first place of each row is the game's own spin button and not Qt's OK, which is why only
    // the captions from the second on, Cancel, Yes and No, are compared with the box.
    const std::map<QString, QStringList> expected{
        {"de", {"D&REHEN", "Abbrechen", "&Ja", "&Nein"}},
        {"fr", {"&LANCER", "Annuler", "&Oui", "&Non"}},
        {"es", {"&GIRAR", "Cancelar", "&Sí", "&No"}},
    };
    for (const auto& [language, words] : expected) {
        speak(language);
        EXPECT_EQ(spokenLanguage(), language);
        // The ui:: is needed because the loop's variable words hides the function of that name.
        EXPECT_EQ(ui::words(Text::SpinButton), words[0]);
        const QStringList buttons = standardButtons();
        EXPECT_EQ(buttons.mid(1), words.mid(1)) << "Qt's own words in " << language.toStdString();
    }
    speak(QStringLiteral("en"));
    EXPECT_EQ(spokenLanguage(), QStringLiteral("en"));
    for (const core::CatalogueEntry& entry : core::catalogue()) {
        // Back in English, each text without values must equal what core::english() gives, which
        // needs no Qt. A translator left installed from the last language would show here, or in
        // Qt's captions below.
        EXPECT_EQ(ui::words(core::Message{entry.text}).toStdString(), core::english(core::Message{entry.text}));
    }
    EXPECT_EQ(standardButtons(), english);
}

TEST(Translations, TheClocksMenusOffAndTheClocksFaceTranslateTheirSharedEnglishEachInItsOwnWords)
{
    // Nothing is spoken first, so this relies on English being the language when the test starts.
    // Both texts read "Off" there, and only their disambiguation lets Spanish tell "Sin límite"
    // from "Libre".
    EXPECT_EQ(ui::words(Text::PaceOff), QStringLiteral("Off"));
    EXPECT_EQ(ui::words(Text::ClockOffCaption), QStringLiteral("Off"));
    speak(QStringLiteral("es"));
    EXPECT_EQ(ui::words(Text::PaceOff), QStringLiteral("Sin límite"));
    EXPECT_EQ(ui::words(Text::ClockOffCaption), QStringLiteral("Libre"));
    speak(QStringLiteral("fr"));
    EXPECT_EQ(ui::words(Text::PaceOff), QStringLiteral("Sans limite"));
    EXPECT_EQ(ui::words(Text::ClockOffCaption), QStringLiteral("Libre"));
    speak(QStringLiteral("en"));
}

// One row of the table below: the environment variables that are set, any other counting as unset,
// the code of the language chosen, empty for none, and the code the game must then speak.
struct LanguageCase {
    const char* name;
    std::map<std::string, QString> environment;
    std::string chosen;
    const char* speaks;
};

// GoogleTest calls this to show a case in its output; without it the object's bytes would be
// printed.
void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

class LanguageForTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageForTest, IsTheChoiceElseTheFirstOfTheSystemsTheGameSpeaksElseEnglish)
{
    const LanguageCase& c = GetParam();
    // The variables are read through a function, so each case brings its own environment and the
    // process's real one is neither read nor changed. An unset variable gives a null string.
    const QStringList system = systemLanguages([&c](const char* name) {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? QString() : found->second;
    });
    EXPECT_EQ(languageFor(c.chosen, system).toStdString(), c.speaks) << system.join(u',').toStdString();
}

// A language the game speaks wins when chosen, even under the C locale. Otherwise LC_ALL or
// LC_MESSAGES goes before LANG for the locale, and if that is C, POSIX or not set at all, LANGUAGE
// is ignored and English is spoken. Under another locale LANGUAGE is tried from left to right:
// "it:es_ES:fr" passes over Italian and gives "es", its country cut off.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageForTest,
    ::testing::Values(
        LanguageCase{"NothingSet", {}, "", "en"}, LanguageCase{"Lang", {{"LANG", "de_DE.UTF-8"}}, "", "de"},
        LanguageCase{"LangOfAnotherCountry", {{"LANG", "fr_CA.UTF-8"}}, "", "fr"},
        LanguageCase{"LangWithAModifier", {{"LANG", "de_AT.UTF-8@euro"}}, "", "de"},
        LanguageCase{"LangWithoutACodeset", {{"LANG", "es_MX"}}, "", "es"},
        LanguageCase{"LangTheGameDoesNotSpeak", {{"LANG", "pt_BR.UTF-8"}}, "", "en"},
        LanguageCase{"LanguageBeforeLang", {{"LANGUAGE", "de:fr"}, {"LANG", "en_GB.UTF-8"}}, "", "de"},
        LanguageCase{
            "TheFirstOfLanguageTheGameSpeaks", {{"LANGUAGE", "it:es_ES:fr"}, {"LANG", "it_IT.UTF-8"}}, "", "es"},
        LanguageCase{"EnglishFirstInLanguage", {{"LANGUAGE", "en_US:de"}, {"LANG", "de_DE.UTF-8"}}, "", "en"},
        LanguageCase{"LcAllBeforeLang", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "", "fr"},
        LanguageCase{"LcMessagesBeforeLang", {{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "", "es"},
        LanguageCase{"CLocaleIgnoresLanguage", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "", "en"},
        LanguageCase{"PosixLocale", {{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}}, "", "en"},
        LanguageCase{"CInLcAllOverridesLang", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "", "en"},
        LanguageCase{"LanguageWithoutALocale", {{"LANGUAGE", "de"}}, "", "en"},
        LanguageCase{"ChoiceBeforeTheSystem", {{"LANG", "de_DE.UTF-8"}}, "fr", "fr"},
        LanguageCase{"EnglishChosen", {{"LANGUAGE", "es"}, {"LANG", "de_DE.UTF-8"}}, "en", "en"},
        LanguageCase{"AChoiceUnknownIsTheSystems", {{"LANG", "de_DE.UTF-8"}}, "tlh", "de"},
        LanguageCase{"AChoiceUnderTheCLocale", {{"LANG", "C"}}, "es", "es"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// The settings file the choices are kept in, for this test's config folder.
QString settingsFile()
{
    // XDG_CONFIG_HOME must be set when the tests run; if it were empty the path would start at the
    // root folder.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/talvoria/talvoria.ini");
}

TEST(Translations, TheLanguageChosenIsKeptAsItsCodeAndOnlyALanguageTheGameSpeaksIsRead)
{
    QFile::remove(settingsFile());
    for (const std::string_view language : services::kLanguages) {
        // The QtChoices lives for this statement only, so the value read back next cannot come
        // from that object.
        QtChoices().change([&](services::Choices& c) { c.language = std::string(language); });
        EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("language")).toString(),
                  qs(language));
        EXPECT_EQ(loadChoices().language, language);
    }
    // Only the exact code counts in the file: "DE" fails by its case and "de_DE" by its country,
    // though a locale variable may name the country.
    for (const char* nonsense : {"tlh", "DE", "de_DE", "../fr", ""}) {
        // The temporary QSettings writes its change out when it is destroyed at the end of the
        // statement, before loadChoices() reads the file.
        QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("language"), nonsense);
        EXPECT_EQ(loadChoices().language, "") << nonsense << " is the system's language";
    }
    QFile::remove(settingsFile());
    EXPECT_EQ(loadChoices().language, "") << "the system's language unless one is chosen";
}

TEST(Translations, TheProgramStartsInTheLanguageKeptElseTheSystems)
{
    QFile::remove(settingsFile());
    // These three would go before LANG, so they are cleared to let LANG alone stand for the
    // system. Here the process's real environment is changed, because speakTheChosenLanguage()
    // takes no lookup function.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    qputenv("LANG", "de_DE.UTF-8");
    EXPECT_EQ(speakTheChosenLanguage(), QStringLiteral("de"));
    EXPECT_EQ(ui::words(Text::SolveButton), QStringLiteral("&LÖSEN"));
    // LANG still says German, so French can come only from the choice kept.
    saveChoices({.language = "fr"});
    EXPECT_EQ(speakTheChosenLanguage(), QStringLiteral("fr"));
    EXPECT_EQ(ui::words(Text::SolveButton), QStringLiteral("&DEVINER"));
    // English chosen is not the same as no choice: with LANG at German, an empty choice would give
    // German.
    saveChoices({.language = "en"});
    EXPECT_EQ(speakTheChosenLanguage(), QStringLiteral("en"));
    EXPECT_EQ(ui::words(Text::SolveButton), QStringLiteral("SO&LVE"));
    qputenv("LANG", "C.UTF-8");
    // Saving the defaults empties the language, so the C locale decides. That also leaves the
    // process speaking English.
    saveChoices({});
    EXPECT_EQ(speakTheChosenLanguage(), QStringLiteral("en"));
    QFile::remove(settingsFile());
}

}  // namespace
}  // namespace talvoria::ui
