<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Joueur %1, veuillez entrer votre nom</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The name of a player who typed none; %1 is the seat&apos;s number, 1 to 3.</extracomment>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Prepare to start round %1</source>
        <extracomment>%1 is the round, 1 to 3.</extracomment>
        <translation>Préparez-vous pour la manche %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn</source>
        <extracomment>%1 is the seat&apos;s number of the player whose turn it is now.</extracomment>
        <translation>Au tour du joueur %1</translation>
    </message>
    <message>
        <source>Time Up</source>
        <extracomment>The turn&apos;s clock ran out.</extracomment>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money to buy a vowel</source>
        <extracomment>A vowel costs 250 dollars of the round&apos;s money.</extracomment>
        <translation>Vous n&apos;avez pas assez d&apos;argent pour acheter une voyelle</translation>
    </message>
    <message>
        <source>You can&apos;t spin a vowel</source>
        <extracomment>After a spin only a consonant may be called.</extracomment>
        <translation>Après un tour de roue, vous ne pouvez pas proposer de voyelle</translation>
    </message>
    <message>
        <source>You can only buy a vowel</source>
        <translation>Seules les voyelles s&apos;achètent</translation>
    </message>
    <message>
        <source>%1 has already been chosen.</source>
        <extracomment>%1 is the letter called.</extracomment>
        <translation>La lettre %1 a déjà été proposée.</translation>
    </message>
    <message>
        <source>Sorry there are no %1&apos;s</source>
        <extracomment>%1 is the letter called, which the phrase does not hold.</extracomment>
        <translation>Désolé, il n&apos;y a pas de %1</translation>
    </message>
    <message>
        <source>Solve the puzzle</source>
        <translation>Devinez l&apos;énigme</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>The title of the box that takes the whole phrase.</extracomment>
        <translation>Deviner</translation>
    </message>
    <message>
        <source>Player %1 Wins</source>
        <extracomment>%1 is the seat&apos;s number of the player who solved the puzzle.</extracomment>
        <translation>Le joueur %1 remporte la manche</translation>
    </message>
    <message>
        <source>Players %1 and %2 are tied with $%3. A draw sends Player %4 to the Bonus Round.</source>
        <extracomment>%1 and %2 are the seats&apos; numbers of the tied players, %3 the total in dollars they share, %4 the seat&apos;s number of the player the draw sends on.</extracomment>
        <translation>Les joueurs %1 et %2 sont à égalité avec %3. Un tirage au sort envoie le joueur %4 en manche bonus.</translation>
    </message>
    <message>
        <source>Players %1, %2 and %3 are tied with $%4. A draw sends Player %5 to the Bonus Round.</source>
        <extracomment>%1, %2 and %3 are the seats&apos; numbers of the tied players, %4 the total in dollars they share, %5 the seat&apos;s number of the player the draw sends on.</extracomment>
        <translation>Les joueurs %1, %2 et %3 sont à égalité avec %4. Un tirage au sort envoie le joueur %5 en manche bonus.</translation>
    </message>
    <message>
        <source>Congratulations Player %1. You won the game. Get ready for the Bonus Round with a chance to win $25,000</source>
        <extracomment>%1 is the seat&apos;s number of the player with the highest total.</extracomment>
        <translation>Félicitations, joueur %1&#xa0;! Vous avez gagné la partie. Préparez-vous pour la manche bonus, où 25&#x202f;000&#xa0;$ sont en jeu</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <extracomment>%1 is the player&apos;s name as it stands.</extracomment>
        <translation>Renommer %1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The game cannot go on and will now close.</source>
        <extracomment>%1 describes a failure to read or write a puzzle file.</extracomment>
        <translation>%1<byte value="xd"/>
Le jeu ne peut pas continuer et va maintenant se fermer.</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start.</source>
        <extracomment>Told when a language is chosen in the Options menu: the windows keep the words they show.</extracomment>
        <translation>La langue choisie s&apos;appliquera au prochain démarrage.</translation>
    </message>
    <message>
        <source>Bankcrupt</source>
        <extracomment>A wedge of the wheel that takes the round&apos;s money.</extracomment>
        <translation>Banqueroute</translation>
    </message>
    <message>
        <source>Lose a Turn</source>
        <extracomment>A wedge of the wheel that passes the turn.</extracomment>
        <translation>Tour perdu</translation>
    </message>
    <message>
        <source>Enter a letter:</source>
        <translation>Une lettre&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a vowel:</source>
        <translation>Une voyelle&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;SPIN</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;LANCER</translation>
    </message>
    <message>
        <source>&amp;BUY A VOWEL</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;ACHAT VOYELLE</translation>
    </message>
    <message>
        <source>SO&amp;LVE</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;DEVINER</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Total Money:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source> Money this round</source>
        <extracomment>Starts with a space, as the caption is drawn.</extracomment>
        <translation> Cette manche</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit Phrases</source>
        <translation>&amp;Modifier les énigmes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Rename Players</source>
        <translation>Renommer les joueurs</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Adapter à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Clocks</source>
        <extracomment>A menu of the clocks&apos; paces.</extracomment>
        <translation>&amp;Temps de réflexion</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The clocks&apos; pace as designed.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <extracomment>Every clock twice as long.</extracomment>
        <translation>Détendu</translation>
    </message>
    <message>
        <source>Unhurried</source>
        <extracomment>Every clock three times as long.</extracomment>
        <translation>Sans hâte</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animations</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>A menu of the languages the game speaks.</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System Language</source>
        <extracomment>In the Language menu: the language the desktop is set to (LANGUAGE, LANG).</extracomment>
        <translation>Langue du système</translation>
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
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Seat %1, whose turn it is</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Place %1, dont c&apos;est le tour</translation>
    </message>
    <message>
        <source>Wheel result</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Résultat de la roue</translation>
    </message>
    <message>
        <source>Letters not yet called</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Lettres pas encore proposées</translation>
    </message>
    <message>
        <source>Letter to call</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Lettre à proposer</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source>Player %1 total</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Total du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 money this round</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Gains du joueur %1 dans cette manche</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>Read by screen readers for a cell of the board whose letter is hidden or that holds none.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, cell %2</source>
        <extracomment>Read by screen readers; %1 is the board&apos;s row, %2 the cell in it, both from 1.</extracomment>
        <translation>Ligne %1, case %2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Manche bonus</translation>
    </message>
    <message>
        <source>Here are the R,S,T,L,N, and E&apos;s</source>
        <extracomment>The bonus round shows these letters for free.</extracomment>
        <translation>Voici les R, S, T, L, N et E</translation>
    </message>
    <message>
        <source>Enter a constanint :</source>
        <extracomment>The caption of each of the three consonant boxes.</extracomment>
        <translation>Consonne&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a vowel :</source>
        <extracomment>The caption of the bonus round&apos;s vowel box.</extracomment>
        <translation>Voyelle&#xa0;:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Please enter your three constinants in the first three boxes and your vowel in the last.</source>
        <translation>Veuillez entrer vos trois consonnes dans les trois premiers champs et votre voyelle dans le dernier.</translation>
    </message>
    <message>
        <source>You Win $25,000
<byte value="xd"/>Your grand total is $%1</source>
        <extracomment>%1 is the grand total in dollars, the prize included.</extracomment>
        <translation>Vous avez gagné 25&#x202f;000&#xa0;$&#xa0;!
<byte value="xd"/>Votre total s&apos;élève à %1</translation>
    </message>
    <message>
        <source>You lose<byte value="xd"/>
The word was %1<byte value="xd"/>
You still won $%2</source>
        <extracomment>%1 is the bonus puzzle&apos;s phrase, %2 the total in dollars the player keeps.</extracomment>
        <translation>Vous avez perdu<byte value="xd"/>
La réponse était %1<byte value="xd"/>
Vous avez tout de même gagné %2</translation>
    </message>
    <message>
        <source>Do you wish to play again?</source>
        <translation>Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Consonant %1</source>
        <extracomment>Read by screen readers; %1 is the box&apos;s number, 1 to 3.</extracomment>
        <translation>Consonne %1</translation>
    </message>
    <message>
        <source>Vowel</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Voyelle</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Edit Phrases</source>
        <translation>Modifier les énigmes</translation>
    </message>
    <message>
        <source>Existing Phrases</source>
        <translation>Énigmes existantes</translation>
    </message>
    <message>
        <source>Existing Regular Puzzles</source>
        <translation>Énigmes normales existantes</translation>
    </message>
    <message>
        <source>Existing Bonus Puzzles</source>
        <translation>Énigmes bonus existantes</translation>
    </message>
    <message numerus="yes">
        <source>Phrase to Add  (%1 chr. Max)</source>
        <extracomment>%1 is the number of cells of the list&apos;s board; &quot;chr.&quot; stands for characters.</extracomment>
        <translation>
            <numerusform>Énigme à ajouter  (%1 caract. max.)</numerusform>
            <numerusform>Énigme à ajouter  (%1 caract. max.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add It</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Regular Puzzles</source>
        <extracomment>In the Edit menu: replace a regular puzzle.</extracomment>
        <translation>Énigmes &amp;normales</translation>
    </message>
    <message>
        <source>&amp;Bonus Puzzles</source>
        <extracomment>In the Edit menu: replace a bonus puzzle.</extracomment>
        <translation>Énigmes &amp;bonus</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Regular Puzzles</source>
        <extracomment>In the View menu: show the regular puzzles.</extracomment>
        <translation>Énigmes normales</translation>
    </message>
    <message>
        <source>Bonus Puzzles</source>
        <extracomment>In the View menu: show the bonus puzzles.</extracomment>
        <translation>Énigmes bonus</translation>
    </message>
    <message>
        <source>Keep &amp;Words Whole</source>
        <translation>Garder les &amp;mots entiers</translation>
    </message>
    <message>
        <source>Existing phrases</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Énigmes existantes</translation>
    </message>
    <message>
        <source>Phrase to add</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Énigme à ajouter</translation>
    </message>
    <message>
        <source>Phrase to add, on the board as: %1</source>
        <extracomment>Read by screen readers; %1 is the board&apos;s rows, each as RowDescription says it.</extracomment>
        <translation>Énigme à ajouter, sur le tableau ainsi&#xa0;: %1</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot;</source>
        <extracomment>Read by screen readers; %1 is the row&apos;s number, %2 its letters.</extracomment>
        <translation>ligne %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>row %1 empty</source>
        <extracomment>Read by screen readers; %1 is the row&apos;s number.</extracomment>
        <translation>ligne %1 vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Read by screen readers for a board of one row; %1 is its letters.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Read by screen readers for an empty board of one row.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>As the board will show it:</source>
        <extracomment>The add box&apos;s tooltip, above the board&apos;s rows.</extracomment>
        <translation>Tel que le tableau l&apos;affichera&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>What phrase do you want to edit?</source>
        <extracomment>Asks for the number of the puzzle to replace, as the listing numbers it.</extracomment>
        <translation>Quel est le numéro de l&apos;énigme à modifier&#xa0;?</translation>
    </message>
    <message>
        <source>The old puzzle: %1
<byte value="xd"/>
<byte value="xd"/>New Puzzle:</source>
        <extracomment>%1 is the phrase that a new one is to replace.</extracomment>
        <translation>L&apos;ancienne énigme&#xa0;: %1
<byte value="xd"/>
<byte value="xd"/>La nouvelle énigme&#xa0;:</translation>
    </message>
    <message>
        <source>Another program is changing the puzzle list. Nothing was stored; try again in a moment.</source>
        <translation>Un autre programme modifie la liste des énigmes. Rien n&apos;a été enregistré&#xa0;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Type a phrase first.</source>
        <translation>Saisissez d&apos;abord une énigme.</translation>
    </message>
    <message numerus="yes">
        <source>That phrase is longer than the %1 cells of the board.</source>
        <extracomment>%1 is the number of cells of the list&apos;s board.</extracomment>
        <translation>
            <numerusform>Cette énigme est plus longue que le tableau (%1 case).</numerusform>
            <numerusform>Cette énigme dépasse les %1 cases du tableau.</numerusform>
        </translation>
    </message>
    <message>
        <source>That phrase holds a character the puzzle files cannot store.</source>
        <translation>Cette énigme contient un caractère que les fichiers d&apos;énigmes ne peuvent pas enregistrer.</translation>
    </message>
    <message>
        <source>That phrase holds a character the board cannot show.</source>
        <translation>Cette énigme contient un caractère que le tableau ne peut pas afficher.</translation>
    </message>
    <message>
        <source>talvoria: the choices cannot be kept in %1; they hold until the game ends</source>
        <extracomment>A line on standard error; %1 is the settings file.</extracomment>
        <translation>talvoria: les choix ne peuvent pas être enregistrés dans %1&#xa0;; ils valent jusqu&apos;à la fin du jeu</translation>
    </message>
    <message>
        <source>talvoria: %1 is larger than 1 MB and is not read; the game starts with the usual choices</source>
        <extracomment>A line on standard error; %1 is the settings file.</extracomment>
        <translation>talvoria: %1 dépasse 1&#xa0;Mo et n&apos;est pas lu&#xa0;; le jeu démarre avec les choix habituels</translation>
    </message>
    <message>
        <source>The puzzle list is full: it holds 16,777,216 puzzles, the most a list can hold. Nothing was stored.</source>
        <translation>La liste des énigmes est pleine&#xa0;: elle en contient 16&#x202f;777&#x202f;216, le plus qu&apos;une liste puisse contenir. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The puzzle files cannot be locked here, so nothing was stored: %1</source>
        <extracomment>%1 says why no lock works on these files.</extracomment>
        <translation>Les fichiers des énigmes ne peuvent pas être verrouillés ici, rien n&apos;a donc été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The phrase was stored, but no letter call can show %1 on the board: those cells stay hidden until the puzzle is solved.</source>
        <extracomment>%1 lists the characters, such as - or &apos;.</extracomment>
        <translation>L&apos;énigme a été enregistrée, mais aucune lettre proposée ne peut montrer %1 au tableau&#xa0;: ces cases restent cachées jusqu&apos;à ce que l&apos;énigme soit résolue.</translation>
    </message>
    <message>
        <source>No letter call can show %1.</source>
        <extracomment>Below the add box&apos;s rows; %1 lists the characters, such as - or &apos;.</extracomment>
        <translation>Aucune lettre proposée ne peut montrer %1.</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>In the File menu: opens the records of finished games.</extracomment>
        <translation>&amp;Palmarès</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Records are not kept in this run.</source>
        <translation>Aucun palmarès n&apos;est tenu cette fois-ci.</translation>
    </message>
    <message>
        <source>Best games</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Meilleures parties</translation>
    </message>
    <message>
        <source>The ten highest grand totals: rank, name, grand total and date</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Les dix plus hauts totaux&#xa0;: rang, nom, total et date</translation>
    </message>
    <message>
        <source>Bonus wins</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Manches bonus gagnées</translation>
    </message>
    <message>
        <source>Every bonus round won, newest first: name, puzzle, grand total and date</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Chaque manche bonus gagnée, la plus récente d&apos;abord&#xa0;: nom, énigme, total et date</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Each name&apos;s games played, rounds won, bonus rounds won and best total</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Pour chaque nom&#xa0;: parties jouées, manches gagnées, manches bonus gagnées et meilleur total</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>A column of the best games.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column: a player&apos;s name.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Grand total</source>
        <extracomment>A column: dollars, the bonus prize included.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>A column: when the game ended.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>A column: the bonus round&apos;s phrase.</extracomment>
        <translation>Énigme</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Manches gagnées</translation>
    </message>
    <message>
        <source>Bonus rounds won</source>
        <translation>Manches bonus gagnées</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Meilleur total</translation>
    </message>
    <message>
        <source>No bonus round has been played to its end yet.</source>
        <translation>Aucune manche bonus n&apos;a encore été jouée jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>No bonus round has been won yet.</source>
        <translation>Aucune manche bonus n&apos;a encore été gagnée.</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>Best &amp;Games</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>Meilleures &amp;parties</translation>
    </message>
    <message>
        <source>&amp;Bonus Wins</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>Manches &amp;bonus gagnées</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>C&amp;lear Records</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;Effacer le palmarès</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>Shown for a player who kept an empty name.</extracomment>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Clear the records of every finished game?<byte value="xd"/>
They cannot be brought back.</source>
        <translation>Effacer le palmarès de toutes les parties terminées&#xa0;?<byte value="xd"/>
Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Use Player &amp;Names</source>
        <extracomment>Options menu: the players&apos; names in the messages instead of their seats&apos; numbers.</extracomment>
        <translation>Utiliser les &amp;noms des joueurs</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the Clocks menu: no clock counts down at all.</extracomment>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Options menu: stops every clock until a key or a click.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <extracomment>Options menu: the game pauses whenever another program takes the keyboard.</extracomment>
        <translation>&amp;Mettre en pause en arrière-plan</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
        <source>Text for the &amp;Room</source>
        <extracomment>Options menu: with Fit to Window, texts large enough to read across a room.</extracomment>
        <translation>Texte lisible à &amp;distance</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Shown over the board while the game is paused.</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <extracomment>With Use Player Names; %1 is the name of the player whose turn it is now.</extracomment>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>%1 Wins</source>
        <extracomment>With Use Player Names; %1 is the name of the player who solved the puzzle.</extracomment>
        <translation>%1 remporte la manche</translation>
    </message>
    <message>
        <source>Final totals:<byte value="xd"/>
%1: $%2<byte value="xd"/>
%3: $%4<byte value="xd"/>
%5: $%6</source>
        <extracomment>With Use Player Names, after the third round: %1, %3, %5 are the names, %2, %4, %6 their totals in dollars.</extracomment>
        <translation>Totaux finaux&#xa0;:<byte value="xd"/>
%1&#xa0;: %2<byte value="xd"/>
%3&#xa0;: %4<byte value="xd"/>
%5&#xa0;: %6</translation>
    </message>
    <message>
        <source>%1 and %2 are tied with $%3. A draw sends %4 to the Bonus Round.</source>
        <extracomment>With Use Player Names; %1 and %2 are the tied players&apos; names, %3 the total in dollars they share, %4 the name of the player the draw sends on.</extracomment>
        <translation>%1 et %2 sont à égalité avec %3. Un tirage au sort envoie %4 en manche bonus.</translation>
    </message>
    <message>
        <source>%1, %2 and %3 are tied with $%4. A draw sends %5 to the Bonus Round.</source>
        <extracomment>With Use Player Names; %1, %2 and %3 are the tied players&apos; names, %4 the total in dollars they share, %5 the name of the player the draw sends on.</extracomment>
        <translation>%1, %2 et %3 sont à égalité avec %4. Un tirage au sort envoie %5 en manche bonus.</translation>
    </message>
    <message>
        <source>Congratulations %1. You won the game. Get ready for the Bonus Round with a chance to win $25,000</source>
        <extracomment>With Use Player Names; %1 is the name of the player with the highest total.</extracomment>
        <translation>Félicitations, %1&#xa0;! Vous avez gagné la partie. Préparez-vous pour la manche bonus, où 25&#x202f;000&#xa0;$ sont en jeu</translation>
    </message>
    <message>
        <source>%1 spun %2.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name, %2 the amount in dollars the wheel stopped on.</extracomment>
        <translation>%1 tombe sur %2.</translation>
    </message>
    <message>
        <source>%1 spun Bankrupt and loses this round&apos;s money.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name.</extracomment>
        <translation>%1 tombe sur Banqueroute et perd l&apos;argent de cette manche.</translation>
    </message>
    <message>
        <source>%1 spun Lose a Turn.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name.</extracomment>
        <translation>%1 tombe sur Tour perdu.</translation>
    </message>
    <message>
        <source>There is one %1; %2 has $%3 this round.</source>
        <extracomment>Spoken by screen readers; %1 is the letter called, %2 the player&apos;s name, %3 the player&apos;s money this round.</extracomment>
        <translation>Il y a un %1&#xa0;; %2 a %3 dans cette manche.</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 %2&apos;s; %3 has $%4 this round.</source>
        <extracomment>Spoken by screen readers; %1 is how often the letter %2 is in the puzzle, %3 the player&apos;s name, %4 the player&apos;s money this round.</extracomment>
        <translation>
            <numerusform>Il y a %1 %2&#xa0;; %3 a %4 dans cette manche.</numerusform>
            <numerusform>Il y a %1 %2&#xa0;; %3 a %4 dans cette manche.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no %1 in the puzzle.</source>
        <extracomment>Spoken by screen readers; %1 is the letter called.</extracomment>
        <translation>Il n&apos;y a pas de %1 dans l&apos;énigme.</translation>
    </message>
    <message>
        <source>The turn passes to %1.</source>
        <extracomment>Spoken by screen readers; %1 is the name of the player whose turn it is now.</extracomment>
        <translation>C&apos;est au tour de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left.</source>
        <extracomment>Spoken by screen readers; %1 is the seconds left on the clock.</extracomment>
        <translation>
            <numerusform>Il reste %1 seconde.</numerusform>
            <numerusform>Il reste %1 secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round %1, %2 opens; letters per word: %3.</source>
        <extracomment>Spoken by screen readers; %1 is the round, %2 the name of the player who opens it, %3 the number of letters of each word of the puzzle, in order, parted by ListSeparator.</extracomment>
        <translation>Manche %1, %2 commence&#xa0;; lettres par mot&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Round %1, %2 opens; the board is blank.</source>
        <extracomment>Spoken by screen readers for a puzzle without letters; %1 is the round, %2 the name of the player who opens it.</extracomment>
        <translation>Manche %1, %2 commence&#xa0;; le tableau est vide.</translation>
    </message>
    <message>
        <source>%1 solves %2 and has $%3 in all.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name, %2 the puzzle&apos;s phrase, %3 the player&apos;s total in dollars.</extracomment>
        <translation>%1 devine %2 et a %3 au total.</translation>
    </message>
    <message>
        <source>Paused; press any key or click to go on.</source>
        <extracomment>Spoken by screen readers when the game pauses.</extracomment>
        <translation>En pause&#xa0;; appuyez sur une touche ou cliquez pour continuer.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list read by screen readers (numbers, letters).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>The board, word by word</source>
        <extracomment>Read by screen readers: what the board&apos;s stop of the Tab key is.</extracomment>
        <translation>Le tableau, mot par mot</translation>
    </message>
    <message>
        <source>word %1: %2</source>
        <extracomment>Read by screen readers; %1 is the word&apos;s number, %2 its cells parted by ListSeparator, each a letter or BlankCell.</extracomment>
        <translation>mot %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the board is blank</source>
        <extracomment>Read by screen readers for a board without letters.</extracomment>
        <translation>le tableau est vide</translation>
    </message>
    <message>
        <source>Whose turn, the clock, the wheel and the money</source>
        <extracomment>Read by screen readers: what the status&apos;s stop of the Tab key is.</extracomment>
        <translation>À qui le tour, le temps, la roue et l&apos;argent</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Read by screen readers; %1 is the name of the player whose turn it is.</extracomment>
        <translation>au tour de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <extracomment>Read by screen readers; %1 is the seconds left on the turn&apos;s clock.</extracomment>
        <translation>
            <numerusform>%1 seconde restante</numerusform>
            <numerusform>%1 secondes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>the clock is off</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>sans limite de temps</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>en pause</translation>
    </message>
    <message>
        <source>wheel %1</source>
        <extracomment>Read by screen readers; %1 is the wheel&apos;s result as its label shows it.</extracomment>
        <translation>roue %1</translation>
    </message>
    <message>
        <source>%1 $%2 this round, $%3 in all</source>
        <extracomment>Read by screen readers; %1 is a player&apos;s name, %2 the money this round, %3 the total, both in dollars.</extracomment>
        <translation>%1&#xa0;: %2 dans cette manche, %3 au total</translation>
    </message>
    <message>
        <source>One letter</source>
        <extracomment>Read by screen readers: what each of the bonus round&apos;s four boxes takes.</extracomment>
        <translation>Une lettre</translation>
    </message>
    <message>
        <source>Bonus answer</source>
        <extracomment>Read by screen readers: the name of the box for the whole bonus phrase.</extracomment>
        <translation>Réponse de la manche bonus</translation>
    </message>
    <message numerus="yes">
        <source>R, S, T, L, N and E show on %1 cells.</source>
        <extracomment>Spoken by screen readers; %1 is the number of cells the free letters show.</extracomment>
        <translation>
            <numerusform>R, S, T, L, N et E apparaissent sur %1 case.</numerusform>
            <numerusform>R, S, T, L, N et E apparaissent sur %1 cases.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show on %2 more cells; you have %3 seconds to type the answer.</source>
        <extracomment>Spoken by screen readers; %1 is the chosen letters, %2 the number of cells they show, %3 the seconds to answer.</extracomment>
        <translation>
            <numerusform>%1 apparaissent sur %2 case de plus&#xa0;; vous avez %3 secondes pour taper la réponse.</numerusform>
            <numerusform>%1 apparaissent sur %2 cases de plus&#xa0;; vous avez %3 secondes pour taper la réponse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show on %2 more cells; type the answer, the clock is off.</source>
        <extracomment>Spoken by screen readers with the clocks off; %1 is the chosen letters, %2 the number of cells they show.</extracomment>
        <translation>
            <numerusform>%1 apparaissent sur %2 case de plus&#xa0;; tapez la réponse, sans limite de temps.</numerusform>
            <numerusform>%1 apparaissent sur %2 cases de plus&#xa0;; tapez la réponse, sans limite de temps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added as phrase %1: %2.</source>
        <extracomment>Spoken by screen readers; %1 is the new phrase&apos;s number in its list, %2 the phrase.</extracomment>
        <translation>Ajoutée comme énigme %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Phrase %1 is now %2.</source>
        <extracomment>Spoken by screen readers; %1 is the phrase&apos;s number in its list, %2 the phrase now stored there.</extracomment>
        <translation>L&apos;énigme %1 est maintenant %2.</translation>
    </message>
    <message>
        <source>Try &apos;talvoria-puzzles --help&apos;.</source>
        <extracomment>After a mistake on the command line; leave the command as it stands.</extracomment>
        <translation>Essayez «&#xa0;talvoria-puzzles --help&#xa0;».</translation>
    </message>
    <message>
        <source>a command and a list are needed</source>
        <extracomment>Run with no command (list, import or export) and no list (regular or bonus).</extracomment>
        <translation>une commande et une liste sont nécessaires</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use list, import or export</source>
        <extracomment>%1 is the command as it was typed; list, import and export are typed as they stand.</extracomment>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez list, import ou export</translation>
    </message>
    <message>
        <source>%1 needs a list: regular or bonus</source>
        <extracomment>%1 is the command (list, import or export); regular and bonus are typed as they stand.</extracomment>
        <translation>%1 demande une liste&#xa0;: regular ou bonus</translation>
    </message>
    <message>
        <source>unknown list &apos;%1&apos;: use regular or bonus</source>
        <extracomment>%1 is the list as it was typed; regular and bonus are typed as they stand.</extracomment>
        <translation>liste inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez regular ou bonus</translation>
    </message>
    <message>
        <source>import needs one FILE</source>
        <extracomment>&quot;import&quot; is the command and FILE the word of the usage text.</extracomment>
        <translation>import demande un seul FILE</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>trop d&apos;arguments</translation>
    </message>
    <message>
        <source>--if-empty goes with import only</source>
        <extracomment>--if-empty is an option and import a command: both typed as they stand.</extracomment>
        <translation>--if-empty ne va qu&apos;avec import</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <extracomment>%1 is a file to import.</extracomment>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <extracomment>%1 is what was given as the file to import.</extracomment>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file to import, %2 the system&apos;s description of the failure.</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1:%2: the file is not UTF-8 text; nothing was imported</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: le fichier n&apos;est pas du texte UTF-8&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the words do not fit on the rows of the board</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. The line was not imported.</extracomment>
        <translation>%1:%2: ignorée&#xa0;: les mots ne tiennent pas sur les rangées du tableau</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: skipped: the phrase is longer than the %3 cells of the board</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. %3 is the number of cells.</extracomment>
        <translation>
            <numerusform>%1:%2: ignorée&#xa0;: l&apos;énigme est plus longue que le tableau (%3 case)</numerusform>
            <numerusform>%1:%2: ignorée&#xa0;: l&apos;énigme dépasse les %3 cases du tableau</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds nothing but spaces</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: ignorée&#xa0;: la ligne ne contient que des espaces</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds a character the puzzle files cannot store</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. The puzzle files store the characters of Windows-1252 only.</extracomment>
        <translation>%1:%2: ignorée&#xa0;: la ligne contient un caractère que les fichiers d&apos;énigmes ne peuvent pas enregistrer</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds a character the board cannot show</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. A tab or another control character.</extracomment>
        <translation>%1:%2: ignorée&#xa0;: la ligne contient un caractère que le tableau ne peut pas afficher</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase has no closing quote</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. A line that starts with a double quote holds a quoted phrase.</extracomment>
        <translation>%1:%2: ignorée&#xa0;: il manque le guillemet fermant de l&apos;énigme entre guillemets</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase holds an escape other than \\, \&quot; and \xHH</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. Leave the escapes \, &quot; and <byte value="x0"/>HH as they stand.</extracomment>
        <translation>%1:%2: ignorée&#xa0;: l&apos;énigme entre guillemets contient une séquence d&apos;échappement autre que \\, \&quot; et \xHH</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line goes on after the closing quote</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: ignorée&#xa0;: la ligne continue après le guillemet fermant</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase is empty</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: ignorée&#xa0;: l&apos;énigme entre guillemets est vide</translation>
    </message>
    <message>
        <source>%1:%2: warning: no letter call can show %3; stored all the same</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. %3 lists the characters, each in quotes.</extracomment>
        <translation>%1:%2: avertissement&#xa0;: aucune lettre proposée ne peut montrer %3&#xa0;; enregistrée malgré tout</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of characters: %1 the ones before, %2 the last one.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two characters of a list that goes on: %1 the one before, %2 the rest of the list.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>another program is changing the %1 list; waiting for it to finish</source>
        <extracomment>%1 is the list: regular or bonus, as typed on the command line.</extracomment>
        <translation>un autre programme modifie la liste %1&#xa0;; attente de la fin</translation>
    </message>
    <message numerus="yes">
        <source>The %1 list already holds %2 phrases; nothing was imported.</source>
        <extracomment>%1 is the list (regular or bonus, as typed), %2 its number of phrases.</extracomment>
        <translation>
            <numerusform>La liste %1 contient déjà %2 énigme&#xa0;; rien n&apos;a été importé.</numerusform>
            <numerusform>La liste %1 contient déjà %2 énigmes&#xa0;; rien n&apos;a été importé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped at %1:%2 with %3 phrases added: %4</source>
        <extracomment>%1:%2 is the file and the line of the phrase that was not stored, %3 the phrases stored, %4 why.</extracomment>
        <translation>
            <numerusform>arrêt à %1:%2 avec %3 énigme ajoutée&#xa0;: %4</numerusform>
            <numerusform>arrêt à %1:%2 avec %3 énigmes ajoutées&#xa0;: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 phrases added, but: %2</source>
        <extracomment>%1 is the phrases stored, %2 why the puzzle files failed after them.</extracomment>
        <translation>
            <numerusform>%1 énigme ajoutée, mais&#xa0;: %2</numerusform>
            <numerusform>%1 énigmes ajoutées, mais&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 phrases.</source>
        <extracomment>%1 is the number of phrases imported.</extracomment>
        <translation>
            <numerusform>%1 énigme ajoutée.</numerusform>
            <numerusform>%1 énigmes ajoutées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 phrases, skipped %2.</source>
        <extracomment>%1 is the number of phrases imported, %2 the lines skipped.</extracomment>
        <translation>
            <numerusform>%1 énigme ajoutée, lignes ignorées&#xa0;: %2.</numerusform>
            <numerusform>%1 énigmes ajoutées, lignes ignorées&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>this folder holds no %1 list (no %2, no %3); nothing was created</source>
        <extracomment>%1 is the list (regular or bonus, as typed), %2 and %3 its two files.</extracomment>
        <translation>ce dossier ne contient pas de liste %1 (ni %2, ni %3)&#xa0;; rien n&apos;a été créé</translation>
    </message>
    <message>
        <source>phrase %1 is empty; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list; its exported line would not be imported.</extracomment>
        <translation>l&apos;énigme %1 est vide&#xa0;; import ignorerait sa ligne</translation>
    </message>
    <message>
        <source>phrase %1 holds nothing but spaces; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list.</extracomment>
        <translation>l&apos;énigme %1 ne contient que des espaces&#xa0;; import ignorerait sa ligne</translation>
    </message>
    <message numerus="yes">
        <source>phrase %1 is longer than the %2 cells of the board; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list, %2 the number of cells.</extracomment>
        <translation>
            <numerusform>l&apos;énigme %1 est plus longue que le tableau (%2 case)&#xa0;; import ignorerait sa ligne</numerusform>
            <numerusform>l&apos;énigme %1 dépasse les %2 cases du tableau&#xa0;; import ignorerait sa ligne</numerusform>
        </translation>
    </message>
    <message>
        <source>phrase %1 holds a character the puzzle files cannot store; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list.</extracomment>
        <translation>l&apos;énigme %1 contient un caractère que les fichiers d&apos;énigmes ne peuvent pas enregistrer&#xa0;; import ignorerait sa ligne</translation>
    </message>
    <message>
        <source>phrase %1 holds a character the board cannot show; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list; a tab or another control character.</extracomment>
        <translation>l&apos;énigme %1 contient un caractère que le tableau ne peut pas afficher&#xa0;; import ignorerait sa ligne</translation>
    </message>
    <message>
        <source>cannot write the phrases: %1</source>
        <extracomment>%1 is the system&apos;s description of the failure; the listing was cut short.</extracomment>
        <translation>impossible d&apos;écrire les énigmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>the clock&apos;s face</comment>
        <extracomment>Shown on the clock&apos;s face when the clocks are off; keep it short.</extracomment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%1: is locked by another program (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1&#xa0;: est verrouillé par un autre programme (%2)<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: is damaged (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1&#xa0;: est endommagé (%2)<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1&#xa0;: ne peut pas être écrit (%2)<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: cannot be written: the disk is full (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1&#xa0;: ne peut pas être écrit&#xa0;: le disque est plein (%2)<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1&#xa0;: ne peut pas être ouvert (%2)<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: cannot be used (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1&#xa0;: ne peut pas être utilisé (%2)<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: was written by a newer version of Talvoria (records version %2; this version reads version %3)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the version of the records it holds, %3 the newest version this game reads.</extracomment>
        <translation>%1&#xa0;: a été écrit par une version plus récente de Talvoria (palmarès en version %2&#xa0;; cette version lit la version %3)<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: cannot be opened: Qt&apos;s SQLite driver is not installed (libqt6sql6-sqlite)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file; leave libqt6sql6-sqlite, the package to install, as it stands.</extracomment>
        <translation>%1&#xa0;: ne peut pas être ouvert&#xa0;: le pilote SQLite de Qt n&apos;est pas installé (libqt6sql6-sqlite)<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: cannot be created: %2<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the system&apos;s description of the failure; the game goes on.</extracomment>
        <translation>%1&#xa0;: ne peut pas être créé&#xa0;: %2<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the system&apos;s description of the failure; the game goes on.</extracomment>
        <translation>%1&#xa0;: ne peut pas être écrit&#xa0;: %2<byte value="xd"/>
Le jeu continue sans tenir de palmarès.</translation>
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
        <translation>Usage&#xa0;: talvoria [--help | --version]

Lance Talvoria, le jeu de lettres pour trois joueurs sur un seul ordinateur,
avec les fichiers d&apos;énigmes du dossier courant (stats.dat et words.dat pour les
énigmes normales, pstats.dat et bonus.dat pour les énigmes bonus), en créant
vides ceux qui manquent. talvoria-launch le lance dans votre dossier de données
avec les énigmes fournies.

Options&#xa0;:
  -h, --help     affiche ce texte et quitte
      --version  affiche la version et quitte

Les choix du menu Options sont enregistrés dans
$XDG_CONFIG_HOME/talvoria/talvoria.ini (sinon ~/.config/talvoria/talvoria.ini).</translation>
    </message>
    <message>
        <source>Try &apos;talvoria --help&apos;.</source>
        <extracomment>After a mistake on the command line; leave the command as it stands.</extracomment>
        <translation>Essayez «&#xa0;talvoria --help&#xa0;».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the game takes none</source>
        <extracomment>%1 is the argument as it was typed; the game takes no file or other argument.</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;: le jeu n&apos;en prend aucun</translation>
    </message>
    <message>
        <source>talvoria: no audio output was found; the game plays without sound</source>
        <extracomment>A line on standard error: the game found no sound device.</extracomment>
        <translation>talvoria: aucune sortie audio n&apos;a été trouvée&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>talvoria: the audio output could not be set up; the game plays without sound</source>
        <extracomment>A line on standard error.</extracomment>
        <translation>talvoria: la sortie audio n&apos;a pas pu être préparée&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>talvoria: the audio output refused the sounds; the game plays without sound</source>
        <extracomment>A line on standard error.</extracomment>
        <translation>talvoria: la sortie audio a refusé les sons&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>talvoria: the audio output was lost; the game plays without sound</source>
        <extracomment>A line on standard error: the sound device or server went away while the game ran.</extracomment>
        <translation>talvoria: la sortie audio a été perdue&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>talvoria: the sounds were not found in %1; the game plays without sound</source>
        <extracomment>A line on standard error; %1 lists the folders looked in.</extracomment>
        <translation>talvoria: les sons n&apos;ont pas été trouvés dans %1&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>talvoria: %1 cannot be opened; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 ne peut pas être ouvert&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>talvoria: %1 is not a WAV file; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 n&apos;est pas un fichier WAV&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>talvoria: %1 ends inside a chunk; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game, cut short.</extracomment>
        <translation>talvoria: %1 se termine au milieu d&apos;un bloc&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>talvoria: %1 does not hold 16-bit PCM in one or two channels; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 ne contient pas de PCM 16 bits sur un ou deux canaux&#xa0;; le jeu continue sans son</translation>
    </message>
    <message>
        <source>%1, record %2: %3</source>
        <extracomment>A puzzle file&apos;s failure: %1 is the file, %2 the record&apos;s number, %3 why it failed.</extracomment>
        <translation>%1, enregistrement %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A puzzle file&apos;s failure: %1 is the file, %2 why it failed.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <extracomment>Why a record of a puzzle file cannot be read: %1 is the number its tag holds.</extracomment>
        <translation>étiquette inconnue %1</translation>
    </message>
    <message>
        <source>the file ends inside the tag</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>le fichier s&apos;arrête au milieu de l&apos;étiquette</translation>
    </message>
    <message>
        <source>the file ends inside the 16-bit number</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>le fichier s&apos;arrête au milieu du nombre de 16 bits</translation>
    </message>
    <message>
        <source>the file ends inside the 32-bit number</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>le fichier s&apos;arrête au milieu du nombre de 32 bits</translation>
    </message>
    <message>
        <source>the file ends inside the text length</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>le fichier s&apos;arrête au milieu de la longueur du texte</translation>
    </message>
    <message>
        <source>the file ends inside the text</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>le fichier s&apos;arrête au milieu du texte</translation>
    </message>
    <message>
        <source>the text length %1 runs past the end of the record</source>
        <extracomment>Why a record of a puzzle file cannot be read: %1 is the length in bytes the record gives its text.</extracomment>
        <translation>la longueur de texte %1 dépasse la fin de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>holds text where the count belongs</source>
        <extracomment>Why a list&apos;s count cannot be read.</extracomment>
        <translation>contient du texte là où doit figurer le compte</translation>
    </message>
    <message>
        <source>the count %1 is negative</source>
        <extracomment>Why a list&apos;s count cannot be read: %1 is the count.</extracomment>
        <translation>le compte %1 est négatif</translation>
    </message>
    <message>
        <source>the count %1 is more than a phrase file can hold</source>
        <extracomment>Why a list&apos;s count cannot be read: %1 is the count.</extracomment>
        <translation>le compte %1 dépasse ce qu&apos;un fichier d&apos;énigmes peut contenir</translation>
    </message>
    <message>
        <source>holds a number where a phrase belongs</source>
        <extracomment>Why a phrase cannot be read.</extracomment>
        <translation>contient un nombre là où doit figurer une énigme</translation>
    </message>
    <message>
        <source>cannot be created: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>ne peut pas être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>ne peut pas être examiné&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <extracomment>Why a puzzle file cannot be used: a folder stands where it belongs.</extracomment>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>is a pipe, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>is a socket, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>there is no record %1</source>
        <extracomment>Why a puzzle file failed: %1 is a record&apos;s number, one the file cannot have.</extracomment>
        <translation>il n&apos;y a pas d&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>the phrase holds a character that cannot be written in the Windows-1252 code page</source>
        <extracomment>Why a phrase cannot be stored in a puzzle file.</extracomment>
        <translation>l&apos;énigme contient un caractère qui ne peut pas s&apos;écrire dans la page de codes Windows-1252</translation>
    </message>
    <message numerus="yes">
        <source>the phrase is %1 bytes long; a record holds at most %2</source>
        <extracomment>Why a phrase cannot be stored in a puzzle file: %1 is its length in bytes, %2 the most a record holds.</extracomment>
        <translation>
            <numerusform>l&apos;énigme fait %1 octet&#xa0;; un enregistrement en contient au plus %2</numerusform>
            <numerusform>l&apos;énigme fait %1 octets&#xa0;; un enregistrement en contient au plus %2</numerusform>
        </translation>
    </message>
    <message>
        <source>is a link to a file that does not exist: the list is damaged</source>
        <extracomment>Why a puzzle file cannot be used: it is a symbolic link to nothing.</extracomment>
        <translation>est un lien vers un fichier qui n&apos;existe pas&#xa0;: la liste est endommagée</translation>
    </message>
    <message>
        <source>is missing while %1 holds phrases: the list is damaged</source>
        <extracomment>Why a list&apos;s count file cannot be used: %1 is the list&apos;s phrase file.</extracomment>
        <translation>manque alors que %1 contient des énigmes&#xa0;: la liste est endommagée</translation>
    </message>
    <message numerus="yes">
        <source>holds no count while %1 holds %2 records: the list is damaged</source>
        <extracomment>Why a list&apos;s count file cannot be used: %1 is the list&apos;s phrase file, %2 how many records it holds.</extracomment>
        <translation>
            <numerusform>ne contient pas de compte alors que %1 contient %2 enregistrement&#xa0;: la liste est endommagée</numerusform>
            <numerusform>ne contient pas de compte alors que %1 contient %2 enregistrements&#xa0;: la liste est endommagée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count %1 runs past the %2 records of %3: the list is damaged; nothing was stored</source>
        <extracomment>Why a list&apos;s count cannot be used: %1 is the count, %2 how many records the phrase file %3 holds.</extracomment>
        <translation>
            <numerusform>le compte %1 va au-delà de %3, qui contient %2 enregistrement&#xa0;: la liste est endommagée&#xa0;; rien n&apos;a été enregistré</numerusform>
            <numerusform>le compte %1 dépasse les %2 enregistrements de %3&#xa0;: la liste est endommagée&#xa0;; rien n&apos;a été enregistré</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the list is damaged</source>
        <extracomment>Why a puzzle list cannot be used: %1 is the failure that damaged it.</extracomment>
        <translation>%1&#xa0;: la liste est endommagée</translation>
    </message>
    <message>
        <source>another program is changing the list; nothing was stored</source>
        <extracomment>Why a phrase was not stored: another program held the list for too long.</extracomment>
        <translation>un autre programme modifie la liste&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message numerus="yes">
        <source>the list is full: it holds %1 phrases, the most a list can hold; nothing was stored</source>
        <extracomment>Why a phrase was not stored: %1 is the most phrases a list holds.</extracomment>
        <translation>
            <numerusform>la liste est pleine&#xa0;: elle contient %1 énigme, le plus qu&apos;une liste puisse contenir&#xa0;; rien n&apos;a été enregistré</numerusform>
            <numerusform>la liste est pleine&#xa0;: elle contient %1 énigmes, le plus qu&apos;une liste puisse contenir&#xa0;; rien n&apos;a été enregistré</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list is full: it holds %1 phrases, the most a list can hold; the phrases from here on were not stored</source>
        <extracomment>Why phrases being added were not stored from one on: %1 is the most phrases a list holds.</extracomment>
        <translation>
            <numerusform>la liste est pleine&#xa0;: elle contient %1 énigme, le plus qu&apos;une liste puisse contenir&#xa0;; les énigmes à partir d&apos;ici n&apos;ont pas été enregistrées</numerusform>
            <numerusform>la liste est pleine&#xa0;: elle contient %1 énigmes, le plus qu&apos;une liste puisse contenir&#xa0;; les énigmes à partir d&apos;ici n&apos;ont pas été enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be locked: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>ne peut pas être verrouillé&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be locked (flock: %1; fcntl: %2): nothing was stored, as two programs changing the list at once could lose phrases</source>
        <extracomment>Why a puzzle file cannot be locked where it lies: %1 and %2 are the system&apos;s descriptions of why either kind of lock (flock, fcntl: names, not translated) failed.</extracomment>
        <translation>ne peut pas être verrouillé (flock&#xa0;: %1&#xa0;; fcntl&#xa0;: %2)&#xa0;: rien n&apos;a été enregistré, car deux programmes qui modifient la liste en même temps pourraient perdre des énigmes</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <extracomment>Why a write to a puzzle file failed: the system wrote nothing and gave no error.</extracomment>
        <translation>le système n&apos;a accepté aucun des octets</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>Why a puzzle file failed: %1 is why the write failed.</extracomment>
        <translation>ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, but the record reads as it did</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1&#xa0;; l&apos;ancien enregistrement n&apos;a pas pu être remis&#xa0;: %2, mais l&apos;enregistrement se lit comme avant</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, and the record holds the new value</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1&#xa0;; l&apos;ancien enregistrement n&apos;a pas pu être remis&#xa0;: %2, et l&apos;enregistrement contient la nouvelle valeur</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, and the record holds neither the old value nor the new one</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1&#xa0;; l&apos;ancien enregistrement n&apos;a pas pu être remis&#xa0;: %2, et l&apos;enregistrement ne contient ni l&apos;ancienne valeur ni la nouvelle</translation>
    </message>
    <message>
        <source>%1; the part of the record that went in could not be cut off: %2</source>
        <extracomment>%1 is a failed write of several records, %2 why the record written in part could not be removed again.</extracomment>
        <translation>%1&#xa0;; la partie de l&apos;enregistrement déjà écrite n&apos;a pas pu être retranchée&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1; the list is as it was, as its count was not raised</source>
        <extracomment>%1 is a failed write of a phrase.</extracomment>
        <translation>%1&#xa0;; la liste est restée telle quelle, car son compte n&apos;a pas été augmenté</translation>
    </message>
    <message>
        <source>%1: the phrase is in the list</source>
        <extracomment>%1 is a failed write of a list&apos;s count, which the file holds all the same.</extracomment>
        <translation>%1&#xa0;: l&apos;énigme est dans la liste</translation>
    </message>
    <message numerus="yes">
        <source>%1: the %2 phrases are in the list</source>
        <extracomment>%1 is a failed write of a list&apos;s count, which the file holds all the same; %2 is a number of phrases, 2 or more.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2 énigme est dans la liste</numerusform>
            <numerusform>%1&#xa0;: les %2 énigmes sont dans la liste</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be flushed to the disk: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>ne peut pas être écrit sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; the phrase is in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file.</extracomment>
        <translation>%1&#xa0;; l&apos;énigme est dans la liste mais n&apos;a peut-être pas atteint le disque</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %2 phrases are in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file; %2 is a number of phrases, 2 or more.</extracomment>
        <translation>
            <numerusform>%1&#xa0;; %2 énigme est dans la liste mais n&apos;a peut-être pas atteint le disque</numerusform>
            <numerusform>%1&#xa0;; les %2 énigmes sont dans la liste mais n&apos;ont peut-être pas atteint le disque</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the new phrase is in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file; a phrase was put in place of another.</extracomment>
        <translation>%1&#xa0;; la nouvelle énigme est dans la liste mais n&apos;a peut-être pas atteint le disque</translation>
    </message>
    <message>
        <source>%1; nothing was added, as the count was not raised</source>
        <extracomment>%1 is a failure to flush a puzzle file.</extracomment>
        <translation>%1&#xa0;; rien n&apos;a été ajouté, car le compte n&apos;a pas été augmenté</translation>
    </message>
    <message>
        <source>The board writes %1 as %2: call one letter at a time.</source>
        <extracomment>A typed letter the board writes as two letters (in German Ä as AE, ß as SS): %1 is the letter typed, %2 the board&apos;s letters for it. The turn goes on.</extracomment>
        <translation>Le tableau écrit %1 en %2&#xa0;: proposez une lettre à la fois.</translation>
    </message>
    <message>
        <source>%1 is not a letter of the board: call one of the letters A to Z.</source>
        <extracomment>A typed character that is no letter of the board (a digit, a sign): %1 is the character. Name the letters a player of the language may call. The turn goes on.</extracomment>
        <translation>%1 n&apos;est pas une lettre du tableau&#xa0;: proposez l&apos;une des lettres de A à Z.</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a player&apos;s final total</comment>
        <extracomment>After the third round, one message per player, in seat order: %1 is the player&apos;s final total, written as money. Word it as a final total (English shows the bare amount).</extracomment>
        <translation>Total final&#xa0;: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of a description</comment>
        <extracomment>Between the parts of a description read by screen readers.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the total carried into the bonus round</comment>
        <extracomment>As the bonus round opens: %1 is the total the winner brings to it, written as money. Word it as that total (English shows the bare amount).</extracomment>
        <translation>Vous entrez dans la manche bonus avec %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between two rows of the board</comment>
        <extracomment>Between two rows in PhraseRowsDescription.</extracomment>
        <translation>&#xa0;; </translation>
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
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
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
        <translation>Usage&#xa0;: talvoria-puzzles list regular|bonus
        talvoria-puzzles import [--if-empty] [--language CODE] regular|bonus FILE
        talvoria-puzzles export [--language CODE] regular|bonus
        talvoria-puzzles --help | --version

Travaille sur les fichiers d&apos;énigmes du dossier courant (stats.dat et words.dat
pour la liste regular, pstats.dat et bonus.dat pour la liste bonus).

Commandes&#xa0;:
  list      affiche les énigmes, numérotées à partir de 1
  import    ajoute chaque ligne de FILE (UTF-8) comme énigme, en majuscules&#xa0;;
            les énigmes regular sont disposées sur les rangées du tableau, les
            lignes vides sont ignorées
  export    affiche une énigme par ligne, telle qu&apos;import la relit&#xa0;: ses mots,
            ou l&apos;énigme entre guillemets droits quand import n&apos;enregistrerait
            pas ses mots de la même façon (des mots qui ne sont pas disposés
            sur les rangées comme import les dispose)

Options&#xa0;:
  --if-empty  n&apos;importe que dans une liste qui ne contient encore aucune
              énigme&#xa0;: de plusieurs imports lancés en même temps, un seul
              enregistre et les autres n&apos;enregistrent rien
  --language CODE
              la langue de la liste&#xa0;: en, de, fr ou es (celle du jeu si elle
              n&apos;est pas indiquée)&#xa0;; import écrit chaque énigme avec les
              lettres du tableau dans cette langue (en allemand Ä comme AE, ß
              comme SS&#xa0;; en français sans accents&#xa0;; en espagnol avec Ñ), et
              export les relit de la même façon
  --help      affiche ce texte et quitte
  --version   affiche la version et quitte

Une ligne qui commence par un guillemet droit est enregistrée exactement telle
qu&apos;elle figure entre les guillemets, ni mise en majuscules ni disposée&#xa0;; on y
écrit \\ pour une barre oblique inverse, \&quot; pour un guillemet droit et \xHH pour
le caractère enregistré comme l&apos;octet HH en Windows-1252. Chaque énigme, entre
guillemets ou non, doit être une énigme que l&apos;éditeur enregistrerait&#xa0;: non vide,
pas plus longue que le tableau (52 cases, 20 pour la liste bonus), sans
tabulation ni autre caractère de contrôle&#xa0;; une ligne qui ne l&apos;est pas est
ignorée, avec son numéro de ligne. Import avertit d&apos;un caractère qu&apos;aucune
lettre proposée ne peut montrer, et enregistre l&apos;énigme malgré tout. Import
vérifie d&apos;abord chaque ligne, puis enregistre les énigmes d&apos;un seul coup&#xa0;; si
l&apos;écriture des fichiers d&apos;énigmes échoue, il indique combien d&apos;énigmes ont été
ajoutées, et celles-ci sont conservées. Un export, puis un import dans un
dossier vide, rend chaque énigme de la liste telle qu&apos;elle était enregistrée&#xa0;;
export signale chaque énigme enregistrée qu&apos;import refuserait.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <comment>the puzzle tool&apos;s command line</comment>
        <extracomment>%1 is the option as it was typed.</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--language takes en, de, fr or es, not &apos;%1&apos;</source>
        <extracomment>%1 is the language as it was typed after --language; the codes en, de, fr and es are typed as they stand.</extracomment>
        <translation>--language accepte en, de, fr ou es, pas «&#xa0;%1&#xa0;»</translation>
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
        <translation>&amp;Joueurs virtuels</translation>
    </message>
    <message>
        <source>Seat &amp;%1</source>
        <extracomment>In Computer Players: the menu of one seat; %1 is the seat&apos;s number, 1 to 3, and the access key.</extracomment>
        <translation>Place &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <extracomment>A seat&apos;s menu: a person plays the seat.</extracomment>
        <translation>&amp;Humain</translation>
    </message>
    <message>
        <source>Computer, &amp;Easy</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat, making mistakes a child would.</extracomment>
        <translation>Ordinateur, &amp;facile</translation>
    </message>
    <message>
        <source>Computer, &amp;Medium</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat, now and then missing the best move.</extracomment>
        <translation>Ordinateur, &amp;moyen</translation>
    </message>
    <message>
        <source>Computer, &amp;Hard</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat as well as it can.</extracomment>
        <translation>Ordinateur, &amp;difficile</translation>
    </message>
    <message>
        <source>The seats are played as chosen from the next game.</source>
        <extracomment>Told when a seat&apos;s player is chosen during a game.</extracomment>
        <translation>Les places seront attribuées ainsi à partir de la prochaine partie.</translation>
    </message>
    <message>
        <source>Ada</source>
        <extracomment>The name of the computer that plays seat 1: a short first name common in the language.</extracomment>
        <translation>Léa</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The name of the computer that plays seat 2: a short first name common in the language.</extracomment>
        <translation>Hugo</translation>
    </message>
    <message>
        <source>Sam</source>
        <extracomment>The name of the computer that plays seat 3: a short first name common in the language.</extracomment>
        <translation>Chloé</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <extracomment>A computer player&apos;s name in messages and in what a screen reader hears; %1 is its name.</extracomment>
        <translation>%1 (ordinateur)</translation>
    </message>
    <message>
        <source>◆ %1</source>
        <extracomment>A computer player&apos;s name on its seat, marked so that it shows without colour; %1 is its name.</extracomment>
        <translation>◆ %1</translation>
    </message>
    <message>
        <source>Player %1 name, a computer player, %2</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number, %2 the computer&apos;s skill (SkillEasy...).</extracomment>
        <translation>Nom du joueur %1, un joueur virtuel, %2</translation>
    </message>
    <message>
        <source>easy</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>moyen</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>difficile</translation>
    </message>
    <message>
        <source>thinking…</source>
        <extracomment>Shown on a computer&apos;s seat while it thinks over its move; keep it short.</extracomment>
        <translation>réfléchit…</translation>
    </message>
    <message>
        <source>%1 is thinking.</source>
        <extracomment>Spoken by screen readers once a computer&apos;s turn begins; %1 is its name.</extracomment>
        <translation>%1 réfléchit.</translation>
    </message>
    <message>
        <source>%1 (computer, %2)</source>
        <extracomment>In the Records window: a computer player&apos;s name, %1, with its skill, %2 (SkillEasy...).</extracomment>
        <translation>%1 (ordinateur, %2)</translation>
    </message>
</context>
</TS>
