<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>talvoria</name>
    <message>
        <source>Talvoria</source>
        <extracomment>The title of the main window and of every dialog.</extracomment>
        <translation>Talvoria</translation>
    </message>
    <message>
        <source>Player %1, Please enter your name</source>
        <extracomment>%1 is the seat&apos;s number, 1 to 3.</extracomment>
        <translation>Spieler %1, bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The name of a player who typed none; %1 is the seat&apos;s number, 1 to 3.</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Prepare to start round %1</source>
        <extracomment>%1 is the round, 1 to 3.</extracomment>
        <translation>Gleich beginnt Runde %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn</source>
        <extracomment>%1 is the seat&apos;s number of the player whose turn it is now.</extracomment>
        <translation>Spieler %1 ist dran</translation>
    </message>
    <message>
        <source>Time Up</source>
        <extracomment>The turn&apos;s clock ran out.</extracomment>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money to buy a vowel</source>
        <extracomment>A vowel costs 250 dollars of the round&apos;s money.</extracomment>
        <translation>Du hast nicht genug Geld, um einen Vokal zu kaufen</translation>
    </message>
    <message>
        <source>You can&apos;t spin a vowel</source>
        <extracomment>After a spin only a consonant may be called.</extracomment>
        <translation>Nach dem Drehen kannst du keinen Vokal nennen</translation>
    </message>
    <message>
        <source>You can only buy a vowel</source>
        <translation>Kaufen kannst du nur Vokale</translation>
    </message>
    <message>
        <source>%1 has already been chosen.</source>
        <extracomment>%1 is the letter called.</extracomment>
        <translation>Der Buchstabe %1 wurde schon genannt.</translation>
    </message>
    <message>
        <source>Sorry there are no %1&apos;s</source>
        <extracomment>%1 is the letter called, which the phrase does not hold.</extracomment>
        <translation>Leider gibt es kein %1</translation>
    </message>
    <message>
        <source>Solve the puzzle</source>
        <translation>Löse das Rätsel</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>The title of the box that takes the whole phrase.</extracomment>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Player %1 Wins</source>
        <extracomment>%1 is the seat&apos;s number of the player who solved the puzzle.</extracomment>
        <translation>Spieler %1 gewinnt</translation>
    </message>
    <message>
        <source>Players %1 and %2 are tied with $%3. A draw sends Player %4 to the Bonus Round.</source>
        <extracomment>%1 and %2 are the seats&apos; numbers of the tied players, %3 the total in dollars they share, %4 the seat&apos;s number of the player the draw sends on.</extracomment>
        <translation>Die Spieler %1 und %2 liegen mit %3 gleichauf. Das Los schickt Spieler %4 in die Bonusrunde.</translation>
    </message>
    <message>
        <source>Players %1, %2 and %3 are tied with $%4. A draw sends Player %5 to the Bonus Round.</source>
        <extracomment>%1, %2 and %3 are the seats&apos; numbers of the tied players, %4 the total in dollars they share, %5 the seat&apos;s number of the player the draw sends on.</extracomment>
        <translation>Die Spieler %1, %2 und %3 liegen mit %4 gleichauf. Das Los schickt Spieler %5 in die Bonusrunde.</translation>
    </message>
    <message>
        <source>Congratulations Player %1. You won the game. Get ready for the Bonus Round with a chance to win $25,000</source>
        <extracomment>%1 is the seat&apos;s number of the player with the highest total.</extracomment>
        <translation>Glückwunsch, Spieler %1! Du hast das Spiel gewonnen. Mach dich bereit für die Bonusrunde, in der du 25.000&#xa0;$ gewinnen kannst</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <extracomment>%1 is the player&apos;s name as it stands.</extracomment>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The game cannot go on and will now close.</source>
        <extracomment>%1 describes a failure to read or write a puzzle file.</extracomment>
        <translation>%1<byte value="xd"/>
Das Spiel kann nicht weiterlaufen und wird jetzt beendet.</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start.</source>
        <extracomment>Told when a language is chosen in the Options menu: the windows keep the words they show.</extracomment>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Bankcrupt</source>
        <extracomment>A wedge of the wheel that takes the round&apos;s money.</extracomment>
        <translation>Bankrott</translation>
    </message>
    <message>
        <source>Lose a Turn</source>
        <extracomment>A wedge of the wheel that passes the turn.</extracomment>
        <translation>Aussetzen</translation>
    </message>
    <message>
        <source>Enter a letter:</source>
        <translation>Buchstabe:</translation>
    </message>
    <message>
        <source>Enter a vowel:</source>
        <translation>Vokal:</translation>
    </message>
    <message>
        <source>&amp;SPIN</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>D&amp;REHEN</translation>
    </message>
    <message>
        <source>&amp;BUY A VOWEL</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;VOKAL KAUFEN</translation>
    </message>
    <message>
        <source>SO&amp;LVE</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;LÖSEN</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Total Money:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source> Money this round</source>
        <extracomment>Starts with a space, as the caption is drawn.</extracomment>
        <translation> Diese Runde</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit Phrases</source>
        <translation>&amp;Rätsel bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Rename Players</source>
        <translation>Spieler umbenennen</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Clocks</source>
        <extracomment>A menu of the clocks&apos; paces.</extracomment>
        <translation>&amp;Bedenkzeit</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The clocks&apos; pace as designed.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <extracomment>Every clock twice as long.</extracomment>
        <translation>Entspannt</translation>
    </message>
    <message>
        <source>Unhurried</source>
        <extracomment>Every clock three times as long.</extracomment>
        <translation>Gemächlich</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animationen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>A menu of the languages the game speaks.</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System Language</source>
        <extracomment>In the Language menu: the language the desktop is set to (LANGUAGE, LANG).</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>In the Language menu, each language is named in its own words: keep it as it stands.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <extracomment>In the Language menu, each language is named in its own words: keep it as it stands.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <extracomment>In the Language menu, each language is named in its own words: keep it as it stands.</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Español</source>
        <extracomment>In the Language menu, each language is named in its own words: keep it as it stands.</extracomment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Seat %1, whose turn it is</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Platz %1, der am Zug ist</translation>
    </message>
    <message>
        <source>Wheel result</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Ergebnis des Rads</translation>
    </message>
    <message>
        <source>Letters not yet called</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Noch nicht genannte Buchstaben</translation>
    </message>
    <message>
        <source>Letter to call</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Zu nennender Buchstabe</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Verbleibende Sekunden</translation>
    </message>
    <message>
        <source>Player %1 total</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Gesamt von Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 money this round</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Geld von Spieler %1 in dieser Runde</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>Read by screen readers for a cell of the board whose letter is hidden or that holds none.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1, cell %2</source>
        <extracomment>Read by screen readers; %1 is the board&apos;s row, %2 the cell in it, both from 1.</extracomment>
        <translation>Zeile %1, Feld %2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Bonusrunde</translation>
    </message>
    <message>
        <source>Here are the R,S,T,L,N, and E&apos;s</source>
        <extracomment>The bonus round shows these letters for free.</extracomment>
        <translation>Hier sind R, S, T, L, N und E</translation>
    </message>
    <message>
        <source>Enter a constanint :</source>
        <extracomment>The caption of each of the three consonant boxes.</extracomment>
        <translation>Konsonant:</translation>
    </message>
    <message>
        <source>Enter a vowel :</source>
        <extracomment>The caption of the bonus round&apos;s vowel box.</extracomment>
        <translation>Vokal:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Please enter your three constinants in the first three boxes and your vowel in the last.</source>
        <translation>Bitte gib deine drei Konsonanten in die ersten drei Kästchen ein und deinen Vokal in das letzte.</translation>
    </message>
    <message>
        <source>You Win $25,000
<byte value="xd"/>Your grand total is $%1</source>
        <extracomment>%1 is the grand total in dollars, the prize included.</extracomment>
        <translation>Du hast 25.000&#xa0;$ gewonnen!
<byte value="xd"/>Deine Gesamtsumme beträgt %1</translation>
    </message>
    <message>
        <source>You lose<byte value="xd"/>
The word was %1<byte value="xd"/>
You still won $%2</source>
        <extracomment>%1 is the bonus puzzle&apos;s phrase, %2 the total in dollars the player keeps.</extracomment>
        <translation>Leider verloren<byte value="xd"/>
Die Lösung war %1<byte value="xd"/>
Du hast trotzdem %2 gewonnen</translation>
    </message>
    <message>
        <source>Do you wish to play again?</source>
        <translation>Möchtest du noch einmal spielen?</translation>
    </message>
    <message>
        <source>Consonant %1</source>
        <extracomment>Read by screen readers; %1 is the box&apos;s number, 1 to 3.</extracomment>
        <translation>Konsonant %1</translation>
    </message>
    <message>
        <source>Vowel</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Vokal</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Edit Phrases</source>
        <translation>Rätsel bearbeiten</translation>
    </message>
    <message>
        <source>Existing Phrases</source>
        <translation>Vorhandene Rätsel</translation>
    </message>
    <message>
        <source>Existing Regular Puzzles</source>
        <translation>Vorhandene normale Rätsel</translation>
    </message>
    <message>
        <source>Existing Bonus Puzzles</source>
        <translation>Vorhandene Bonusrätsel</translation>
    </message>
    <message numerus="yes">
        <source>Phrase to Add  (%1 chr. Max)</source>
        <extracomment>%1 is the number of cells of the list&apos;s board; &quot;chr.&quot; stands for characters.</extracomment>
        <translation>
            <numerusform>Neues Rätsel  (höchstens %1 Zeichen)</numerusform>
            <numerusform>Neues Rätsel  (höchstens %1 Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add It</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Regular Puzzles</source>
        <extracomment>In the Edit menu: replace a regular puzzle.</extracomment>
        <translation>&amp;Normale Rätsel</translation>
    </message>
    <message>
        <source>&amp;Bonus Puzzles</source>
        <extracomment>In the Edit menu: replace a bonus puzzle.</extracomment>
        <translation>&amp;Bonusrätsel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Regular Puzzles</source>
        <extracomment>In the View menu: show the regular puzzles.</extracomment>
        <translation>Normale Rätsel</translation>
    </message>
    <message>
        <source>Bonus Puzzles</source>
        <extracomment>In the View menu: show the bonus puzzles.</extracomment>
        <translation>Bonusrätsel</translation>
    </message>
    <message>
        <source>Keep &amp;Words Whole</source>
        <translation>&amp;Wörter nicht trennen</translation>
    </message>
    <message>
        <source>Existing phrases</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Vorhandene Rätsel</translation>
    </message>
    <message>
        <source>Phrase to add</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Phrase to add, on the board as: %1</source>
        <extracomment>Read by screen readers; %1 is the board&apos;s rows, each as RowDescription says it.</extracomment>
        <translation>Neues Rätsel, auf der Tafel so: %1</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot;</source>
        <extracomment>Read by screen readers; %1 is the row&apos;s number, %2 its letters.</extracomment>
        <translation>Zeile %1 „%2“</translation>
    </message>
    <message>
        <source>row %1 empty</source>
        <extracomment>Read by screen readers; %1 is the row&apos;s number.</extracomment>
        <translation>Zeile %1 leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Read by screen readers for a board of one row; %1 is its letters.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Read by screen readers for an empty board of one row.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>As the board will show it:</source>
        <extracomment>The add box&apos;s tooltip, above the board&apos;s rows.</extracomment>
        <translation>So zeigt es die Tafel:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>What phrase do you want to edit?</source>
        <extracomment>Asks for the number of the puzzle to replace, as the listing numbers it.</extracomment>
        <translation>Welche Nummer hat das Rätsel, das du bearbeiten möchtest?</translation>
    </message>
    <message>
        <source>The old puzzle: %1
<byte value="xd"/>
<byte value="xd"/>New Puzzle:</source>
        <extracomment>%1 is the phrase that a new one is to replace.</extracomment>
        <translation>Das alte Rätsel: %1
<byte value="xd"/>
<byte value="xd"/>Das neue Rätsel:</translation>
    </message>
    <message>
        <source>Another program is changing the puzzle list. Nothing was stored; try again in a moment.</source>
        <translation>Ein anderes Programm ändert gerade die Rätselliste. Es wurde nichts gespeichert; versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Type a phrase first.</source>
        <translation>Gib zuerst ein Rätsel ein.</translation>
    </message>
    <message numerus="yes">
        <source>That phrase is longer than the %1 cells of the board.</source>
        <extracomment>%1 is the number of cells of the list&apos;s board.</extracomment>
        <translation>
            <numerusform>Dieses Rätsel ist länger als die Tafel mit %1 Feld.</numerusform>
            <numerusform>Dieses Rätsel ist länger als die %1 Felder der Tafel.</numerusform>
        </translation>
    </message>
    <message>
        <source>That phrase holds a character the puzzle files cannot store.</source>
        <translation>Dieses Rätsel enthält ein Zeichen, das die Rätseldateien nicht speichern können.</translation>
    </message>
    <message>
        <source>That phrase holds a character the board cannot show.</source>
        <translation>Dieses Rätsel enthält ein Zeichen, das die Tafel nicht zeigen kann.</translation>
    </message>
    <message>
        <source>talvoria: the choices cannot be kept in %1; they hold until the game ends</source>
        <extracomment>A line on standard error; %1 is the settings file.</extracomment>
        <translation>talvoria: Die Einstellungen können nicht in %1 gespeichert werden; sie gelten bis zum Ende des Spiels</translation>
    </message>
    <message>
        <source>talvoria: %1 is larger than 1 MB and is not read; the game starts with the usual choices</source>
        <extracomment>A line on standard error; %1 is the settings file.</extracomment>
        <translation>talvoria: %1 ist größer als 1 MB und wird nicht gelesen; das Spiel startet mit den üblichen Einstellungen</translation>
    </message>
    <message>
        <source>The puzzle list is full: it holds 16,777,216 puzzles, the most a list can hold. Nothing was stored.</source>
        <translation>Die Rätselliste ist voll: Sie enthält 16.777.216 Rätsel, mehr fasst eine Liste nicht. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The puzzle files cannot be locked here, so nothing was stored: %1</source>
        <extracomment>%1 says why no lock works on these files.</extracomment>
        <translation>Die Rätseldateien lassen sich hier nicht sperren, darum wurde nichts gespeichert: %1</translation>
    </message>
    <message>
        <source>The phrase was stored, but no letter call can show %1 on the board: those cells stay hidden until the puzzle is solved.</source>
        <extracomment>%1 lists the characters, such as - or &apos;.</extracomment>
        <translation>Das Rätsel wurde gespeichert, aber kein genannter Buchstabe kann %1 auf der Tafel aufdecken: Diese Felder bleiben verdeckt, bis das Rätsel gelöst ist.</translation>
    </message>
    <message>
        <source>No letter call can show %1.</source>
        <extracomment>Below the add box&apos;s rows; %1 lists the characters, such as - or &apos;.</extracomment>
        <translation>Kein genannter Buchstabe kann %1 aufdecken.</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>In the File menu: opens the records of finished games.</extracomment>
        <translation>Bes&amp;tenliste</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Records are not kept in this run.</source>
        <translation>Diesmal werden keine Ergebnisse gespeichert.</translation>
    </message>
    <message>
        <source>Best games</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Beste Spiele</translation>
    </message>
    <message>
        <source>The ten highest grand totals: rank, name, grand total and date</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Die zehn höchsten Gesamtsummen: Platz, Name, Gesamtsumme und Datum</translation>
    </message>
    <message>
        <source>Bonus wins</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Gewonnene Bonusrunden</translation>
    </message>
    <message>
        <source>Every bonus round won, newest first: name, puzzle, grand total and date</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Jede gewonnene Bonusrunde, die neueste zuerst: Name, Rätsel, Gesamtsumme und Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Each name&apos;s games played, rounds won, bonus rounds won and best total</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Für jeden Namen: gespielte Spiele, gewonnene Runden, gewonnene Bonusrunden und beste Gesamtsumme</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>A column of the best games.</extracomment>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column: a player&apos;s name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Grand total</source>
        <extracomment>A column: dollars, the bonus prize included.</extracomment>
        <translation>Gesamtsumme</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>A column: when the game ended.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>A column: the bonus round&apos;s phrase.</extracomment>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Gewonnene Runden</translation>
    </message>
    <message>
        <source>Bonus rounds won</source>
        <translation>Gewonnene Bonusrunden</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Beste Gesamtsumme</translation>
    </message>
    <message>
        <source>No bonus round has been played to its end yet.</source>
        <translation>Es wurde noch keine Bonusrunde zu Ende gespielt.</translation>
    </message>
    <message>
        <source>No bonus round has been won yet.</source>
        <translation>Es wurde noch keine Bonusrunde gewonnen.</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Es wurde noch kein Spiel gespeichert.</translation>
    </message>
    <message>
        <source>Best &amp;Games</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>Beste &amp;Spiele</translation>
    </message>
    <message>
        <source>&amp;Bonus Wins</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>&amp;Bonusgewinne</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>C&amp;lear Records</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>Bestenliste &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>Shown for a player who kept an empty name.</extracomment>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>Clear the records of every finished game?<byte value="xd"/>
They cannot be brought back.</source>
        <translation>Die Ergebnisse aller beendeten Spiele löschen?<byte value="xd"/>
Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Use Player &amp;Names</source>
        <extracomment>Options menu: the players&apos; names in the messages instead of their seats&apos; numbers.</extracomment>
        <translation>Spieler&amp;namen verwenden</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the Clocks menu: no clock counts down at all.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Options menu: stops every clock until a key or a click.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <extracomment>Options menu: the game pauses whenever another program takes the keyboard.</extracomment>
        <translation>&amp;Im Hintergrund pausieren</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>Text for the &amp;Room</source>
        <extracomment>Options menu: with Fit to Window, texts large enough to read across a room.</extracomment>
        <translation>Aus der Ferne &amp;lesbar</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Shown over the board while the game is paused.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <extracomment>With Use Player Names; %1 is the name of the player whose turn it is now.</extracomment>
        <translation>%1 ist dran</translation>
    </message>
    <message>
        <source>%1 Wins</source>
        <extracomment>With Use Player Names; %1 is the name of the player who solved the puzzle.</extracomment>
        <translation>%1 gewinnt</translation>
    </message>
    <message>
        <source>Final totals:<byte value="xd"/>
%1: $%2<byte value="xd"/>
%3: $%4<byte value="xd"/>
%5: $%6</source>
        <extracomment>With Use Player Names, after the third round: %1, %3, %5 are the names, %2, %4, %6 their totals in dollars.</extracomment>
        <translation>Endstand:<byte value="xd"/>
%1: %2<byte value="xd"/>
%3: %4<byte value="xd"/>
%5: %6</translation>
    </message>
    <message>
        <source>%1 and %2 are tied with $%3. A draw sends %4 to the Bonus Round.</source>
        <extracomment>With Use Player Names; %1 and %2 are the tied players&apos; names, %3 the total in dollars they share, %4 the name of the player the draw sends on.</extracomment>
        <translation>%1 und %2 liegen mit %3 gleichauf. Das Los schickt %4 in die Bonusrunde.</translation>
    </message>
    <message>
        <source>%1, %2 and %3 are tied with $%4. A draw sends %5 to the Bonus Round.</source>
        <extracomment>With Use Player Names; %1, %2 and %3 are the tied players&apos; names, %4 the total in dollars they share, %5 the name of the player the draw sends on.</extracomment>
        <translation>%1, %2 und %3 liegen mit %4 gleichauf. Das Los schickt %5 in die Bonusrunde.</translation>
    </message>
    <message>
        <source>Congratulations %1. You won the game. Get ready for the Bonus Round with a chance to win $25,000</source>
        <extracomment>With Use Player Names; %1 is the name of the player with the highest total.</extracomment>
        <translation>Glückwunsch, %1! Du hast das Spiel gewonnen. Mach dich bereit für die Bonusrunde, in der du 25.000&#xa0;$ gewinnen kannst</translation>
    </message>
    <message>
        <source>%1 spun %2.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name, %2 the amount in dollars the wheel stopped on.</extracomment>
        <translation>%1 hat %2 gedreht.</translation>
    </message>
    <message>
        <source>%1 spun Bankrupt and loses this round&apos;s money.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name.</extracomment>
        <translation>%1 hat Bankrott gedreht und verliert das Geld dieser Runde.</translation>
    </message>
    <message>
        <source>%1 spun Lose a Turn.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name.</extracomment>
        <translation>%1 hat Aussetzen gedreht.</translation>
    </message>
    <message>
        <source>There is one %1; %2 has $%3 this round.</source>
        <extracomment>Spoken by screen readers; %1 is the letter called, %2 the player&apos;s name, %3 the player&apos;s money this round.</extracomment>
        <translation>Es gibt ein %1; %2 hat in dieser Runde %3.</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 %2&apos;s; %3 has $%4 this round.</source>
        <extracomment>Spoken by screen readers; %1 is how often the letter %2 is in the puzzle, %3 the player&apos;s name, %4 the player&apos;s money this round.</extracomment>
        <translation>
            <numerusform>%2 kommt %1-mal vor; %3 hat in dieser Runde %4.</numerusform>
            <numerusform>%2 kommt %1-mal vor; %3 hat in dieser Runde %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no %1 in the puzzle.</source>
        <extracomment>Spoken by screen readers; %1 is the letter called.</extracomment>
        <translation>Im Rätsel gibt es kein %1.</translation>
    </message>
    <message>
        <source>The turn passes to %1.</source>
        <extracomment>Spoken by screen readers; %1 is the name of the player whose turn it is now.</extracomment>
        <translation>%1 ist jetzt dran.</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left.</source>
        <extracomment>Spoken by screen readers; %1 is the seconds left on the clock.</extracomment>
        <translation>
            <numerusform>Noch %1 Sekunde.</numerusform>
            <numerusform>Noch %1 Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round %1, %2 opens; letters per word: %3.</source>
        <extracomment>Spoken by screen readers; %1 is the round, %2 the name of the player who opens it, %3 the number of letters of each word of the puzzle, in order, parted by ListSeparator.</extracomment>
        <translation>Runde %1, %2 beginnt; Buchstaben pro Wort: %3.</translation>
    </message>
    <message>
        <source>Round %1, %2 opens; the board is blank.</source>
        <extracomment>Spoken by screen readers for a puzzle without letters; %1 is the round, %2 the name of the player who opens it.</extracomment>
        <translation>Runde %1, %2 beginnt; die Tafel ist leer.</translation>
    </message>
    <message>
        <source>%1 solves %2 and has $%3 in all.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name, %2 the puzzle&apos;s phrase, %3 the player&apos;s total in dollars.</extracomment>
        <translation>%1 löst %2 und hat insgesamt %3.</translation>
    </message>
    <message>
        <source>Paused; press any key or click to go on.</source>
        <extracomment>Spoken by screen readers when the game pauses.</extracomment>
        <translation>Pause; drück eine beliebige Taste oder klicke, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list read by screen readers (numbers, letters).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>The board, word by word</source>
        <extracomment>Read by screen readers: what the board&apos;s stop of the Tab key is.</extracomment>
        <translation>Die Tafel, Wort für Wort</translation>
    </message>
    <message>
        <source>word %1: %2</source>
        <extracomment>Read by screen readers; %1 is the word&apos;s number, %2 its cells parted by ListSeparator, each a letter or BlankCell.</extracomment>
        <translation>Wort %1: %2</translation>
    </message>
    <message>
        <source>the board is blank</source>
        <extracomment>Read by screen readers for a board without letters.</extracomment>
        <translation>die Tafel ist leer</translation>
    </message>
    <message>
        <source>Whose turn, the clock, the wheel and the money</source>
        <extracomment>Read by screen readers: what the status&apos;s stop of the Tab key is.</extracomment>
        <translation>Wer dran ist, die Uhr, das Rad und das Geld</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Read by screen readers; %1 is the name of the player whose turn it is.</extracomment>
        <translation>%1 ist dran</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <extracomment>Read by screen readers; %1 is the seconds left on the turn&apos;s clock.</extracomment>
        <translation>
            <numerusform>noch %1 Sekunde</numerusform>
            <numerusform>noch %1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>the clock is off</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>die Uhr ist aus</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>wheel %1</source>
        <extracomment>Read by screen readers; %1 is the wheel&apos;s result as its label shows it.</extracomment>
        <translation>Rad %1</translation>
    </message>
    <message>
        <source>%1 $%2 this round, $%3 in all</source>
        <extracomment>Read by screen readers; %1 is a player&apos;s name, %2 the money this round, %3 the total, both in dollars.</extracomment>
        <translation>%1: %2 in dieser Runde, %3 insgesamt</translation>
    </message>
    <message>
        <source>One letter</source>
        <extracomment>Read by screen readers: what each of the bonus round&apos;s four boxes takes.</extracomment>
        <translation>Ein Buchstabe</translation>
    </message>
    <message>
        <source>Bonus answer</source>
        <extracomment>Read by screen readers: the name of the box for the whole bonus phrase.</extracomment>
        <translation>Lösung der Bonusrunde</translation>
    </message>
    <message numerus="yes">
        <source>R, S, T, L, N and E show on %1 cells.</source>
        <extracomment>Spoken by screen readers; %1 is the number of cells the free letters show.</extracomment>
        <translation>
            <numerusform>R, S, T, L, N und E decken %1 Feld auf.</numerusform>
            <numerusform>R, S, T, L, N und E decken %1 Felder auf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show on %2 more cells; you have %3 seconds to type the answer.</source>
        <extracomment>Spoken by screen readers; %1 is the chosen letters, %2 the number of cells they show, %3 the seconds to answer.</extracomment>
        <translation>
            <numerusform>%1 decken %2 weiteres Feld auf; du hast %3 Sekunden, um die Lösung einzugeben.</numerusform>
            <numerusform>%1 decken %2 weitere Felder auf; du hast %3 Sekunden, um die Lösung einzugeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show on %2 more cells; type the answer, the clock is off.</source>
        <extracomment>Spoken by screen readers with the clocks off; %1 is the chosen letters, %2 the number of cells they show.</extracomment>
        <translation>
            <numerusform>%1 decken %2 weiteres Feld auf; gib die Lösung ein, die Uhr ist aus.</numerusform>
            <numerusform>%1 decken %2 weitere Felder auf; gib die Lösung ein, die Uhr ist aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added as phrase %1: %2.</source>
        <extracomment>Spoken by screen readers; %1 is the new phrase&apos;s number in its list, %2 the phrase.</extracomment>
        <translation>Als Rätsel %1 hinzugefügt: %2.</translation>
    </message>
    <message>
        <source>Phrase %1 is now %2.</source>
        <extracomment>Spoken by screen readers; %1 is the phrase&apos;s number in its list, %2 the phrase now stored there.</extracomment>
        <translation>Rätsel %1 lautet jetzt %2.</translation>
    </message>
    <message>
        <source>Try &apos;talvoria-puzzles --help&apos;.</source>
        <extracomment>After a mistake on the command line; leave the command as it stands.</extracomment>
        <translation>Mehr mit „talvoria-puzzles --help“.</translation>
    </message>
    <message>
        <source>a command and a list are needed</source>
        <extracomment>Run with no command (list, import or export) and no list (regular or bonus).</extracomment>
        <translation>ein Befehl und eine Liste werden gebraucht</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use list, import or export</source>
        <extracomment>%1 is the command as it was typed; list, import and export are typed as they stand.</extracomment>
        <translation>unbekannter Befehl „%1“: nimm list, import oder export</translation>
    </message>
    <message>
        <source>%1 needs a list: regular or bonus</source>
        <extracomment>%1 is the command (list, import or export); regular and bonus are typed as they stand.</extracomment>
        <translation>%1 braucht eine Liste: regular oder bonus</translation>
    </message>
    <message>
        <source>unknown list &apos;%1&apos;: use regular or bonus</source>
        <extracomment>%1 is the list as it was typed; regular and bonus are typed as they stand.</extracomment>
        <translation>unbekannte Liste „%1“: nimm regular oder bonus</translation>
    </message>
    <message>
        <source>import needs one FILE</source>
        <extracomment>&quot;import&quot; is the command and FILE the word of the usage text.</extracomment>
        <translation>import braucht genau eine Datei (FILE)</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>zu viele Argumente</translation>
    </message>
    <message>
        <source>--if-empty goes with import only</source>
        <extracomment>--if-empty is an option and import a command: both typed as they stand.</extracomment>
        <translation>--if-empty gilt nur mit import</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <extracomment>%1 is a file to import.</extracomment>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <extracomment>%1 is what was given as the file to import.</extracomment>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file to import, %2 the system&apos;s description of the failure.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1:%2: the file is not UTF-8 text; nothing was imported</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: die Datei ist kein UTF-8-Text; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the words do not fit on the rows of the board</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. The line was not imported.</extracomment>
        <translation>%1:%2: übersprungen: die Wörter passen nicht auf die Zeilen der Tafel</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: skipped: the phrase is longer than the %3 cells of the board</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. %3 is the number of cells.</extracomment>
        <translation>
            <numerusform>%1:%2: übersprungen: das Rätsel ist länger als die Tafel mit %3 Feld</numerusform>
            <numerusform>%1:%2: übersprungen: das Rätsel ist länger als die %3 Felder der Tafel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds nothing but spaces</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: übersprungen: die Zeile enthält nur Leerzeichen</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds a character the puzzle files cannot store</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. The puzzle files store the characters of Windows-1252 only.</extracomment>
        <translation>%1:%2: übersprungen: die Zeile enthält ein Zeichen, das die Rätseldateien nicht speichern können</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds a character the board cannot show</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. A tab or another control character.</extracomment>
        <translation>%1:%2: übersprungen: die Zeile enthält ein Zeichen, das die Tafel nicht zeigen kann</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase has no closing quote</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. A line that starts with a double quote holds a quoted phrase.</extracomment>
        <translation>%1:%2: übersprungen: dem Rätsel in Anführungszeichen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase holds an escape other than \\, \&quot; and \xHH</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. Leave the escapes \, &quot; and <byte value="x0"/>HH as they stand.</extracomment>
        <translation>%1:%2: übersprungen: das Rätsel in Anführungszeichen enthält eine andere Escape-Folge als \\, \&quot; und \xHH</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line goes on after the closing quote</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: übersprungen: die Zeile geht nach dem schließenden Anführungszeichen weiter</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase is empty</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: übersprungen: das Rätsel in Anführungszeichen ist leer</translation>
    </message>
    <message>
        <source>%1:%2: warning: no letter call can show %3; stored all the same</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. %3 lists the characters, each in quotes.</extracomment>
        <translation>%1:%2: Warnung: kein genannter Buchstabe kann %3 aufdecken; trotzdem gespeichert</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of characters: %1 the ones before, %2 the last one.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two characters of a list that goes on: %1 the one before, %2 the rest of the list.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>another program is changing the %1 list; waiting for it to finish</source>
        <extracomment>%1 is the list: regular or bonus, as typed on the command line.</extracomment>
        <translation>ein anderes Programm ändert die Liste %1; es wird gewartet, bis es fertig ist</translation>
    </message>
    <message numerus="yes">
        <source>The %1 list already holds %2 phrases; nothing was imported.</source>
        <extracomment>%1 is the list (regular or bonus, as typed), %2 its number of phrases.</extracomment>
        <translation>
            <numerusform>Die Liste %1 enthält schon %2 Rätsel; es wurde nichts importiert.</numerusform>
            <numerusform>Die Liste %1 enthält schon %2 Rätsel; es wurde nichts importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped at %1:%2 with %3 phrases added: %4</source>
        <extracomment>%1:%2 is the file and the line of the phrase that was not stored, %3 the phrases stored, %4 why.</extracomment>
        <translation>
            <numerusform>angehalten bei %1:%2, %3 Rätsel hinzugefügt: %4</numerusform>
            <numerusform>angehalten bei %1:%2, %3 Rätsel hinzugefügt: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 phrases added, but: %2</source>
        <extracomment>%1 is the phrases stored, %2 why the puzzle files failed after them.</extracomment>
        <translation>
            <numerusform>%1 Rätsel hinzugefügt, aber: %2</numerusform>
            <numerusform>%1 Rätsel hinzugefügt, aber: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 phrases.</source>
        <extracomment>%1 is the number of phrases imported.</extracomment>
        <translation>
            <numerusform>%1 Rätsel hinzugefügt.</numerusform>
            <numerusform>%1 Rätsel hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 phrases, skipped %2.</source>
        <extracomment>%1 is the number of phrases imported, %2 the lines skipped.</extracomment>
        <translation>
            <numerusform>%1 Rätsel hinzugefügt, %2 übersprungen.</numerusform>
            <numerusform>%1 Rätsel hinzugefügt, %2 übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>this folder holds no %1 list (no %2, no %3); nothing was created</source>
        <extracomment>%1 is the list (regular or bonus, as typed), %2 and %3 its two files.</extracomment>
        <translation>dieser Ordner enthält keine Liste %1 (kein %2, kein %3); es wurde nichts angelegt</translation>
    </message>
    <message>
        <source>phrase %1 is empty; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list; its exported line would not be imported.</extracomment>
        <translation>Rätsel %1 ist leer; import würde seine Zeile überspringen</translation>
    </message>
    <message>
        <source>phrase %1 holds nothing but spaces; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list.</extracomment>
        <translation>Rätsel %1 enthält nur Leerzeichen; import würde seine Zeile überspringen</translation>
    </message>
    <message numerus="yes">
        <source>phrase %1 is longer than the %2 cells of the board; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list, %2 the number of cells.</extracomment>
        <translation>
            <numerusform>Rätsel %1 ist länger als die Tafel mit %2 Feld; import würde seine Zeile überspringen</numerusform>
            <numerusform>Rätsel %1 ist länger als die %2 Felder der Tafel; import würde seine Zeile überspringen</numerusform>
        </translation>
    </message>
    <message>
        <source>phrase %1 holds a character the puzzle files cannot store; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list.</extracomment>
        <translation>Rätsel %1 enthält ein Zeichen, das die Rätseldateien nicht speichern können; import würde seine Zeile überspringen</translation>
    </message>
    <message>
        <source>phrase %1 holds a character the board cannot show; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list; a tab or another control character.</extracomment>
        <translation>Rätsel %1 enthält ein Zeichen, das die Tafel nicht zeigen kann; import würde seine Zeile überspringen</translation>
    </message>
    <message>
        <source>cannot write the phrases: %1</source>
        <extracomment>%1 is the system&apos;s description of the failure; the listing was cut short.</extracomment>
        <translation>die Rätsel können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>the clock&apos;s face</comment>
        <extracomment>Shown on the clock&apos;s face when the clocks are off; keep it short.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1: is locked by another program (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: ist von einem anderen Programm gesperrt (%2)<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: is damaged (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: ist beschädigt (%2)<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: kann nicht geschrieben werden (%2)<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: cannot be written: the disk is full (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: kann nicht geschrieben werden: der Datenträger ist voll (%2)<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: kann nicht geöffnet werden (%2)<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: cannot be used (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: kann nicht benutzt werden (%2)<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: was written by a newer version of Talvoria (records version %2; this version reads version %3)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the version of the records it holds, %3 the newest version this game reads.</extracomment>
        <translation>%1: wurde von einer neueren Version von Talvoria geschrieben (Ergebnisse in Version %2; diese Version liest Version %3)<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: cannot be opened: Qt&apos;s SQLite driver is not installed (libqt6sql6-sqlite)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file; leave libqt6sql6-sqlite, the package to install, as it stands.</extracomment>
        <translation>%1: kann nicht geöffnet werden: der SQLite-Treiber von Qt ist nicht installiert (libqt6sql6-sqlite)<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: cannot be created: %2<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the system&apos;s description of the failure; the game goes on.</extracomment>
        <translation>%1: kann nicht angelegt werden: %2<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the system&apos;s description of the failure; the game goes on.</extracomment>
        <translation>%1: kann nicht geschrieben werden: %2<byte value="xd"/>
Das Spiel läuft weiter, ohne Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>Usage: talvoria [--help | --version]

Plays Talvoria, the word-puzzle game for three players at one computer, on the
puzzle files of the current folder (stats.dat and words.dat for the regular
list, pstats.dat and bonus.dat for the bonus list), creating any that are
missing as empty files. talvoria-launch starts it in your data folder with the
starter puzzles.

Options:
  -h, --help     show this text and exit
      --version  show the version and exit

The choices of the Options menu are kept in $XDG_CONFIG_HOME/talvoria/talvoria.ini
(else ~/.config/talvoria/talvoria.ini).
</source>
        <extracomment>The game&apos;s --help. Leave the command lines, the options, the file names and $XDG_CONFIG_HOME as they stand: they are what is typed. Options is the menu of the game.</extracomment>
        <translation>Aufruf: talvoria [--help | --version]

Startet Talvoria, das Worträtselspiel für drei Spieler an einem Computer, mit
den Rätseldateien des aktuellen Ordners (stats.dat und words.dat für die
normalen Rätsel, pstats.dat und bonus.dat für die Bonusrätsel) und legt fehlende
als leere Dateien an. talvoria-launch startet es in deinem Datenordner mit den
mitgelieferten Rätseln.

Optionen:
  -h, --help     zeigt diesen Text und beendet sich
      --version  zeigt die Version und beendet sich

Die Einstellungen des Menüs Optionen werden in
$XDG_CONFIG_HOME/talvoria/talvoria.ini gespeichert (sonst in
~/.config/talvoria/talvoria.ini).</translation>
    </message>
    <message>
        <source>Try &apos;talvoria --help&apos;.</source>
        <extracomment>After a mistake on the command line; leave the command as it stands.</extracomment>
        <translation>Mehr mit „talvoria --help“.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the game takes none</source>
        <extracomment>%1 is the argument as it was typed; the game takes no file or other argument.</extracomment>
        <translation>unerwartetes Argument „%1“: das Spiel erwartet keine Argumente</translation>
    </message>
    <message>
        <source>talvoria: no audio output was found; the game plays without sound</source>
        <extracomment>A line on standard error: the game found no sound device.</extracomment>
        <translation>talvoria: Es wurde keine Audioausgabe gefunden; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>talvoria: the audio output could not be set up; the game plays without sound</source>
        <extracomment>A line on standard error.</extracomment>
        <translation>talvoria: Die Audioausgabe ließ sich nicht einrichten; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>talvoria: the audio output refused the sounds; the game plays without sound</source>
        <extracomment>A line on standard error.</extracomment>
        <translation>talvoria: Die Audioausgabe hat die Klänge abgelehnt; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>talvoria: the audio output was lost; the game plays without sound</source>
        <extracomment>A line on standard error: the sound device or server went away while the game ran.</extracomment>
        <translation>talvoria: Die Audioausgabe ist verloren gegangen; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>talvoria: the sounds were not found in %1; the game plays without sound</source>
        <extracomment>A line on standard error; %1 lists the folders looked in.</extracomment>
        <translation>talvoria: Die Klänge wurden nicht gefunden in %1; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>talvoria: %1 cannot be opened; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 kann nicht geöffnet werden; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>talvoria: %1 is not a WAV file; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 ist keine WAV-Datei; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>talvoria: %1 ends inside a chunk; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game, cut short.</extracomment>
        <translation>talvoria: %1 endet mitten in einem Block; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>talvoria: %1 does not hold 16-bit PCM in one or two channels; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 enthält kein 16-Bit-PCM in einem oder zwei Kanälen; das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>%1, record %2: %3</source>
        <extracomment>A puzzle file&apos;s failure: %1 is the file, %2 the record&apos;s number, %3 why it failed.</extracomment>
        <translation>%1, Datensatz %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A puzzle file&apos;s failure: %1 is the file, %2 why it failed.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <extracomment>Why a record of a puzzle file cannot be read: %1 is the number its tag holds.</extracomment>
        <translation>unbekannte Kennung %1</translation>
    </message>
    <message>
        <source>the file ends inside the tag</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>die Datei endet mitten in der Kennung</translation>
    </message>
    <message>
        <source>the file ends inside the 16-bit number</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>die Datei endet mitten in der 16-Bit-Zahl</translation>
    </message>
    <message>
        <source>the file ends inside the 32-bit number</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>die Datei endet mitten in der 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>the file ends inside the text length</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>die Datei endet mitten in der Textlänge</translation>
    </message>
    <message>
        <source>the file ends inside the text</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>die Datei endet mitten im Text</translation>
    </message>
    <message>
        <source>the text length %1 runs past the end of the record</source>
        <extracomment>Why a record of a puzzle file cannot be read: %1 is the length in bytes the record gives its text.</extracomment>
        <translation>die Textlänge %1 reicht über das Ende des Datensatzes hinaus</translation>
    </message>
    <message>
        <source>holds text where the count belongs</source>
        <extracomment>Why a list&apos;s count cannot be read.</extracomment>
        <translation>enthält Text, wo die Anzahl stehen sollte</translation>
    </message>
    <message>
        <source>the count %1 is negative</source>
        <extracomment>Why a list&apos;s count cannot be read: %1 is the count.</extracomment>
        <translation>die Anzahl %1 ist negativ</translation>
    </message>
    <message>
        <source>the count %1 is more than a phrase file can hold</source>
        <extracomment>Why a list&apos;s count cannot be read: %1 is the count.</extracomment>
        <translation>die Anzahl %1 ist größer, als eine Rätseldatei fassen kann</translation>
    </message>
    <message>
        <source>holds a number where a phrase belongs</source>
        <extracomment>Why a phrase cannot be read.</extracomment>
        <translation>enthält eine Zahl, wo ein Rätsel stehen sollte</translation>
    </message>
    <message>
        <source>cannot be created: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>kann nicht untersucht werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <extracomment>Why a puzzle file cannot be used: a folder stands where it belongs.</extracomment>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is a pipe, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>is a socket, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>there is no record %1</source>
        <extracomment>Why a puzzle file failed: %1 is a record&apos;s number, one the file cannot have.</extracomment>
        <translation>es gibt keinen Datensatz %1</translation>
    </message>
    <message>
        <source>the phrase holds a character that cannot be written in the Windows-1252 code page</source>
        <extracomment>Why a phrase cannot be stored in a puzzle file.</extracomment>
        <translation>das Rätsel enthält ein Zeichen, das sich in der Codepage Windows-1252 nicht schreiben lässt</translation>
    </message>
    <message numerus="yes">
        <source>the phrase is %1 bytes long; a record holds at most %2</source>
        <extracomment>Why a phrase cannot be stored in a puzzle file: %1 is its length in bytes, %2 the most a record holds.</extracomment>
        <translation>
            <numerusform>das Rätsel ist %1 Byte lang; ein Datensatz fasst höchstens %2</numerusform>
            <numerusform>das Rätsel ist %1 Bytes lang; ein Datensatz fasst höchstens %2</numerusform>
        </translation>
    </message>
    <message>
        <source>is a link to a file that does not exist: the list is damaged</source>
        <extracomment>Why a puzzle file cannot be used: it is a symbolic link to nothing.</extracomment>
        <translation>ist ein Verweis auf eine Datei, die es nicht gibt: die Liste ist beschädigt</translation>
    </message>
    <message>
        <source>is missing while %1 holds phrases: the list is damaged</source>
        <extracomment>Why a list&apos;s count file cannot be used: %1 is the list&apos;s phrase file.</extracomment>
        <translation>fehlt, während %1 Rätsel enthält: die Liste ist beschädigt</translation>
    </message>
    <message numerus="yes">
        <source>holds no count while %1 holds %2 records: the list is damaged</source>
        <extracomment>Why a list&apos;s count file cannot be used: %1 is the list&apos;s phrase file, %2 how many records it holds.</extracomment>
        <translation>
            <numerusform>enthält keine Anzahl, während %1 %2 Datensatz enthält: die Liste ist beschädigt</numerusform>
            <numerusform>enthält keine Anzahl, während %1 %2 Datensätze enthält: die Liste ist beschädigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count %1 runs past the %2 records of %3: the list is damaged; nothing was stored</source>
        <extracomment>Why a list&apos;s count cannot be used: %1 is the count, %2 how many records the phrase file %3 holds.</extracomment>
        <translation>
            <numerusform>die Anzahl %1 reicht über %3 hinaus, das nur %2 Datensatz enthält: die Liste ist beschädigt; es wurde nichts gespeichert</numerusform>
            <numerusform>die Anzahl %1 reicht über die %2 Datensätze von %3 hinaus: die Liste ist beschädigt; es wurde nichts gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the list is damaged</source>
        <extracomment>Why a puzzle list cannot be used: %1 is the failure that damaged it.</extracomment>
        <translation>%1: die Liste ist beschädigt</translation>
    </message>
    <message>
        <source>another program is changing the list; nothing was stored</source>
        <extracomment>Why a phrase was not stored: another program held the list for too long.</extracomment>
        <translation>ein anderes Programm ändert gerade die Liste; es wurde nichts gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>the list is full: it holds %1 phrases, the most a list can hold; nothing was stored</source>
        <extracomment>Why a phrase was not stored: %1 is the most phrases a list holds.</extracomment>
        <translation>
            <numerusform>die Liste ist voll: sie enthält %1 Rätsel, mehr fasst eine Liste nicht; es wurde nichts gespeichert</numerusform>
            <numerusform>die Liste ist voll: sie enthält %1 Rätsel, mehr fasst eine Liste nicht; es wurde nichts gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list is full: it holds %1 phrases, the most a list can hold; the phrases from here on were not stored</source>
        <extracomment>Why phrases being added were not stored from one on: %1 is the most phrases a list holds.</extracomment>
        <translation>
            <numerusform>die Liste ist voll: sie enthält %1 Rätsel, mehr fasst eine Liste nicht; die Rätsel ab hier wurden nicht gespeichert</numerusform>
            <numerusform>die Liste ist voll: sie enthält %1 Rätsel, mehr fasst eine Liste nicht; die Rätsel ab hier wurden nicht gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be locked: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>kann nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>cannot be locked (flock: %1; fcntl: %2): nothing was stored, as two programs changing the list at once could lose phrases</source>
        <extracomment>Why a puzzle file cannot be locked where it lies: %1 and %2 are the system&apos;s descriptions of why either kind of lock (flock, fcntl: names, not translated) failed.</extracomment>
        <translation>kann nicht gesperrt werden (flock: %1; fcntl: %2): es wurde nichts gespeichert, denn zwei Programme, die die Liste zugleich ändern, könnten Rätsel verlieren</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <extracomment>Why a write to a puzzle file failed: the system wrote nothing and gave no error.</extracomment>
        <translation>das System hat keines der Bytes angenommen</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>Why a puzzle file failed: %1 is why the write failed.</extracomment>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, but the record reads as it did</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1; der alte Datensatz ließ sich nicht zurückschreiben: %2, aber der Datensatz liest sich wie zuvor</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, and the record holds the new value</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1; der alte Datensatz ließ sich nicht zurückschreiben: %2, und der Datensatz enthält den neuen Wert</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, and the record holds neither the old value nor the new one</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1; der alte Datensatz ließ sich nicht zurückschreiben: %2, und der Datensatz enthält weder den alten noch den neuen Wert</translation>
    </message>
    <message>
        <source>%1; the part of the record that went in could not be cut off: %2</source>
        <extracomment>%1 is a failed write of several records, %2 why the record written in part could not be removed again.</extracomment>
        <translation>%1; der Teil des Datensatzes, der hineinkam, ließ sich nicht abschneiden: %2</translation>
    </message>
    <message>
        <source>%1; the list is as it was, as its count was not raised</source>
        <extracomment>%1 is a failed write of a phrase.</extracomment>
        <translation>%1; die Liste ist wie zuvor, da ihre Anzahl nicht erhöht wurde</translation>
    </message>
    <message>
        <source>%1: the phrase is in the list</source>
        <extracomment>%1 is a failed write of a list&apos;s count, which the file holds all the same.</extracomment>
        <translation>%1: das Rätsel ist in der Liste</translation>
    </message>
    <message numerus="yes">
        <source>%1: the %2 phrases are in the list</source>
        <extracomment>%1 is a failed write of a list&apos;s count, which the file holds all the same; %2 is a number of phrases, 2 or more.</extracomment>
        <translation>
            <numerusform>%1: %2 Rätsel ist in der Liste</numerusform>
            <numerusform>%1: die %2 Rätsel sind in der Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be flushed to the disk: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>kann nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1; the phrase is in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file.</extracomment>
        <translation>%1; das Rätsel ist in der Liste, hat den Datenträger aber vielleicht nicht erreicht</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %2 phrases are in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file; %2 is a number of phrases, 2 or more.</extracomment>
        <translation>
            <numerusform>%1; %2 Rätsel ist in der Liste, hat den Datenträger aber vielleicht nicht erreicht</numerusform>
            <numerusform>%1; die %2 Rätsel sind in der Liste, haben den Datenträger aber vielleicht nicht erreicht</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the new phrase is in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file; a phrase was put in place of another.</extracomment>
        <translation>%1; das neue Rätsel ist in der Liste, hat den Datenträger aber vielleicht nicht erreicht</translation>
    </message>
    <message>
        <source>%1; nothing was added, as the count was not raised</source>
        <extracomment>%1 is a failure to flush a puzzle file.</extracomment>
        <translation>%1; es wurde nichts hinzugefügt, da die Anzahl nicht erhöht wurde</translation>
    </message>
    <message>
        <source>The board writes %1 as %2: call one letter at a time.</source>
        <extracomment>A typed letter the board writes as two letters (in German Ä as AE, ß as SS): %1 is the letter typed, %2 the board&apos;s letters for it. The turn goes on.</extracomment>
        <translation>Die Tafel schreibt %1 als %2: Nenne die Buchstaben einzeln.</translation>
    </message>
    <message>
        <source>%1 is not a letter of the board: call one of the letters A to Z.</source>
        <extracomment>A typed character that is no letter of the board (a digit, a sign): %1 is the character. Name the letters a player of the language may call. The turn goes on.</extracomment>
        <translation>%1 ist kein Buchstabe der Tafel: Nenne einen der Buchstaben A bis Z.</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a player&apos;s final total</comment>
        <extracomment>After the third round, one message per player, in seat order: %1 is the player&apos;s final total, written as money. Word it as a final total (English shows the bare amount).</extracomment>
        <translation>Endstand: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of a description</comment>
        <extracomment>Between the parts of a description read by screen readers.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the total carried into the bonus round</comment>
        <extracomment>As the bonus round opens: %1 is the total the winner brings to it, written as money. Word it as that total (English shows the bare amount).</extracomment>
        <translation>Du gehst mit %1 in die Bonusrunde</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between two rows of the board</comment>
        <extracomment>Between two rows in PhraseRowsDescription.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a line of the editor&apos;s listing</comment>
        <extracomment>Spoken by screen readers: a line of the listing the arrow keys moved to. %1 is the line as the listing shows it: its number and its phrase.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <comment>the game&apos;s command line</comment>
        <extracomment>%1 is the option as it was typed.</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>Usage: talvoria-puzzles list regular|bonus
       talvoria-puzzles import [--if-empty] [--language CODE] regular|bonus FILE
       talvoria-puzzles export [--language CODE] regular|bonus
       talvoria-puzzles --help | --version

Works on the puzzle files of the current folder (stats.dat and words.dat for the
regular list, pstats.dat and bonus.dat for the bonus list).

Commands:
  list      print the phrases, numbered from 1
  import    append each line of FILE (UTF-8) as a phrase, upper-cased; regular
            phrases are laid on the rows of the board, blank lines are passed over
  export    print one phrase a line, as import reads it back: its words, or the
            phrase in double quotes when import would not store its words the
            same way (words that are not laid on the rows as import lays them)

Options:
  --if-empty  import only into a list that holds no phrase yet: of several
              imports started at once, one stores and the others store nothing
  --language CODE
              the language of the list: en, de, fr or es (the game&apos;s, unless
              given); import writes each phrase in the board&apos;s letters of the
              language (in German Ä as AE, ß as SS; in French without accents;
              in Spanish with Ñ), and export reads them back the same way
  --help      show this text and exit
  --version   show the version and exit

A line that starts with a double quote is stored exactly as it stands between the
quotes, neither upper-cased nor laid; in it \\ is a backslash, \&quot; a double quote
and \xHH the character stored as the byte HH in Windows-1252. Every phrase, quoted
or not, must be one the editor would store: not blank, no longer than the board
(52 cells, 20 for the bonus list), with no tab or other control character; a line
that is not is skipped, with its line number. Import warns of a character that no
letter call can show, and stores the phrase all the same. Import checks every line
first, then stores the phrases in one go; should writing the puzzle files fail, it
says how many phrases were added, and those are kept. Export, then import into an
empty folder, gives back every phrase of the list as it was stored; export names
each stored phrase that import would refuse.
</source>
        <extracomment>The puzzle tool&apos;s --help. Leave the command lines, the commands, the options, regular, bonus, FILE and the file names as they stand: they are what is typed.</extracomment>
        <translation>Aufruf: talvoria-puzzles list regular|bonus
        talvoria-puzzles import [--if-empty] [--language CODE] regular|bonus FILE
        talvoria-puzzles export [--language CODE] regular|bonus
        talvoria-puzzles --help | --version

Arbeitet mit den Rätseldateien des aktuellen Ordners (stats.dat und words.dat
für die Liste regular, pstats.dat und bonus.dat für die Liste bonus).

Befehle:
  list      gibt die Rätsel aus, von 1 an nummeriert
  import    hängt jede Zeile von FILE (UTF-8) als Rätsel in Großbuchstaben an;
            reguläre Rätsel werden auf die Zeilen der Tafel gelegt, leere Zeilen
            werden übergangen
  export    gibt ein Rätsel je Zeile aus, so wie import es zurückliest: seine
            Wörter, oder das Rätsel in doppelten Anführungszeichen, wenn import
            seine Wörter nicht ebenso speichern würde (Wörter, die nicht so auf
            den Zeilen liegen, wie import sie legt)

Optionen:
  --if-empty  importiert nur in eine Liste, die noch kein Rätsel enthält: von
              mehreren gleichzeitig gestarteten Importen speichert einer, die
              anderen speichern nichts
  --language CODE
              die Sprache der Liste: en, de, fr oder es (ohne Angabe die des
              Spiels); import schreibt jedes Rätsel mit den Buchstaben der Tafel
              in dieser Sprache (im Deutschen Ä als AE, ß als SS; im
              Französischen ohne Akzente; im Spanischen mit Ñ), und export liest
              sie ebenso zurück
  --help      zeigt diesen Text und beendet sich
  --version   zeigt die Version und beendet sich

Eine Zeile, die mit einem doppelten Anführungszeichen beginnt, wird genau so
gespeichert, wie sie zwischen den Anführungszeichen steht, weder in
Großbuchstaben noch auf die Zeilen gelegt; darin ist \\ ein Backslash, \&quot; ein
doppeltes Anführungszeichen und \xHH das Zeichen, das in Windows-1252 als Byte
HH gespeichert wird. Jedes Rätsel, ob in Anführungszeichen oder nicht, muss
eines sein, das der Editor speichern würde: nicht leer, nicht länger als die
Tafel (52 Felder, 20 für die Liste bonus), ohne Tabulator oder anderes
Steuerzeichen; eine Zeile, die das nicht ist, wird mit ihrer Zeilennummer
übersprungen. Import warnt vor einem Zeichen, das kein genannter Buchstabe
aufdecken kann, und speichert das Rätsel trotzdem. Import prüft zuerst jede
Zeile und speichert dann die Rätsel in einem Zug; schlägt das Schreiben der
Rätseldateien fehl, sagt es, wie viele Rätsel hinzugefügt wurden, und diese
bleiben erhalten. Export und danach Import in einen leeren Ordner gibt jedes
Rätsel der Liste so zurück, wie es gespeichert war; export nennt jedes
gespeicherte Rätsel, das import ablehnen würde.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <comment>the puzzle tool&apos;s command line</comment>
        <extracomment>%1 is the option as it was typed.</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--language takes en, de, fr or es, not &apos;%1&apos;</source>
        <extracomment>%1 is the language as it was typed after --language; the codes en, de, fr and es are typed as they stand.</extracomment>
        <translation>--language nimmt en, de, fr oder es, nicht „%1“</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the puzzle tool&apos;s puzzle file fault</comment>
        <extracomment>%1 describes a failure to read or write a puzzle file.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the system&apos;s reason</comment>
        <extracomment>Why a puzzle file failed, in the system&apos;s own words.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Computer Pla&amp;yers</source>
        <extracomment>Options menu: who plays each seat, a person or the computer.</extracomment>
        <translation>&amp;Computerspieler</translation>
    </message>
    <message>
        <source>Seat &amp;%1</source>
        <extracomment>In Computer Players: the menu of one seat; %1 is the seat&apos;s number, 1 to 3, and the access key.</extracomment>
        <translation>Platz &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <extracomment>A seat&apos;s menu: a person plays the seat.</extracomment>
        <translation>&amp;Mensch</translation>
    </message>
    <message>
        <source>Computer, &amp;Easy</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat, making mistakes a child would.</extracomment>
        <translation>Computer, &amp;leicht</translation>
    </message>
    <message>
        <source>Computer, &amp;Medium</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat, now and then missing the best move.</extracomment>
        <translation>Computer, m&amp;ittel</translation>
    </message>
    <message>
        <source>Computer, &amp;Hard</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat as well as it can.</extracomment>
        <translation>Computer, &amp;schwer</translation>
    </message>
    <message>
        <source>The seats are played as chosen from the next game.</source>
        <extracomment>Told when a seat&apos;s player is chosen during a game.</extracomment>
        <translation>Die Plätze werden ab dem nächsten Spiel so besetzt.</translation>
    </message>
    <message>
        <source>Ada</source>
        <extracomment>The name of the computer that plays seat 1: a short first name common in the language.</extracomment>
        <translation>Lena</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The name of the computer that plays seat 2: a short first name common in the language.</extracomment>
        <translation>Jonas</translation>
    </message>
    <message>
        <source>Sam</source>
        <extracomment>The name of the computer that plays seat 3: a short first name common in the language.</extracomment>
        <translation>Mia</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <extracomment>A computer player&apos;s name in messages and in what a screen reader hears; %1 is its name.</extracomment>
        <translation>%1 (Computer)</translation>
    </message>
    <message>
        <source>◆ %1</source>
        <extracomment>A computer player&apos;s name on its seat, marked so that it shows without colour; %1 is its name.</extracomment>
        <translation>◆ %1</translation>
    </message>
    <message>
        <source>Player %1 name, a computer player, %2</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number, %2 the computer&apos;s skill (SkillEasy...).</extracomment>
        <translation>Name von Spieler %1, ein Computerspieler, %2</translation>
    </message>
    <message>
        <source>easy</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>leicht</translation>
    </message>
    <message>
        <source>medium</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>mittel</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>schwer</translation>
    </message>
    <message>
        <source>thinking…</source>
        <extracomment>Shown on a computer&apos;s seat while it thinks over its move; keep it short.</extracomment>
        <translation>überlegt…</translation>
    </message>
    <message>
        <source>%1 is thinking.</source>
        <extracomment>Spoken by screen readers once a computer&apos;s turn begins; %1 is its name.</extracomment>
        <translation>%1 überlegt.</translation>
    </message>
    <message>
        <source>%1 (computer, %2)</source>
        <extracomment>In the Records window: a computer player&apos;s name, %1, with its skill, %2 (SkillEasy...).</extracomment>
        <translation>%1 (Computer, %2)</translation>
    </message>
</context>
</TS>
