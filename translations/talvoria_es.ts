<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Jugador %1, escribe tu nombre, por favor</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The name of a player who typed none; %1 is the seat&apos;s number, 1 to 3.</extracomment>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Prepare to start round %1</source>
        <extracomment>%1 is the round, 1 to 3.</extracomment>
        <translation>Prepárate para la ronda %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn</source>
        <extracomment>%1 is the seat&apos;s number of the player whose turn it is now.</extracomment>
        <translation>Turno del jugador %1</translation>
    </message>
    <message>
        <source>Time Up</source>
        <extracomment>The turn&apos;s clock ran out.</extracomment>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money to buy a vowel</source>
        <extracomment>A vowel costs 250 dollars of the round&apos;s money.</extracomment>
        <translation>No tienes dinero suficiente para comprar una vocal</translation>
    </message>
    <message>
        <source>You can&apos;t spin a vowel</source>
        <extracomment>After a spin only a consonant may be called.</extracomment>
        <translation>Tras girar la ruleta no puedes pedir una vocal</translation>
    </message>
    <message>
        <source>You can only buy a vowel</source>
        <translation>Solo se pueden comprar vocales</translation>
    </message>
    <message>
        <source>%1 has already been chosen.</source>
        <extracomment>%1 is the letter called.</extracomment>
        <translation>La letra %1 ya se ha pedido.</translation>
    </message>
    <message>
        <source>Sorry there are no %1&apos;s</source>
        <extracomment>%1 is the letter called, which the phrase does not hold.</extracomment>
        <translation>Lo siento, no hay ninguna %1</translation>
    </message>
    <message>
        <source>Solve the puzzle</source>
        <translation>Resuelve la frase</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>The title of the box that takes the whole phrase.</extracomment>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Player %1 Wins</source>
        <extracomment>%1 is the seat&apos;s number of the player who solved the puzzle.</extracomment>
        <translation>Gana el jugador %1</translation>
    </message>
    <message>
        <source>Players %1 and %2 are tied with $%3. A draw sends Player %4 to the Bonus Round.</source>
        <extracomment>%1 and %2 are the seats&apos; numbers of the tied players, %3 the total in dollars they share, %4 the seat&apos;s number of the player the draw sends on.</extracomment>
        <translation>Los jugadores %1 y %2 empatan con %3. Un sorteo lleva al jugador %4 a la ronda extra.</translation>
    </message>
    <message>
        <source>Players %1, %2 and %3 are tied with $%4. A draw sends Player %5 to the Bonus Round.</source>
        <extracomment>%1, %2 and %3 are the seats&apos; numbers of the tied players, %4 the total in dollars they share, %5 the seat&apos;s number of the player the draw sends on.</extracomment>
        <translation>Los jugadores %1, %2 y %3 empatan con %4. Un sorteo lleva al jugador %5 a la ronda extra.</translation>
    </message>
    <message>
        <source>Congratulations Player %1. You won the game. Get ready for the Bonus Round with a chance to win $25,000</source>
        <extracomment>%1 is the seat&apos;s number of the player with the highest total.</extracomment>
        <translation>¡Enhorabuena, jugador %1! Has ganado la partida. Prepárate para la ronda extra, en la que puedes ganar 25.000&#xa0;$</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <extracomment>%1 is the player&apos;s name as it stands.</extracomment>
        <translation>Renombrar a %1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The game cannot go on and will now close.</source>
        <extracomment>%1 describes a failure to read or write a puzzle file.</extracomment>
        <translation>%1<byte value="xd"/>
El juego no puede continuar y se cerrará ahora.</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start.</source>
        <extracomment>Told when a language is chosen in the Options menu: the windows keep the words they show.</extracomment>
        <translation>El idioma elegido se aplicará la próxima vez que abras el juego.</translation>
    </message>
    <message>
        <source>Bankcrupt</source>
        <extracomment>A wedge of the wheel that takes the round&apos;s money.</extracomment>
        <translation>Quiebra</translation>
    </message>
    <message>
        <source>Lose a Turn</source>
        <extracomment>A wedge of the wheel that passes the turn.</extracomment>
        <translation>Pierde turno</translation>
    </message>
    <message>
        <source>Enter a letter:</source>
        <translation>Una letra:</translation>
    </message>
    <message>
        <source>Enter a vowel:</source>
        <translation>Una vocal:</translation>
    </message>
    <message>
        <source>&amp;SPIN</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;GIRAR</translation>
    </message>
    <message>
        <source>&amp;BUY A VOWEL</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>COMPRAR &amp;VOCAL</translation>
    </message>
    <message>
        <source>SO&amp;LVE</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;RESOLVER</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Total Money:</source>
        <translation>Dinero total:</translation>
    </message>
    <message>
        <source> Money this round</source>
        <extracomment>Starts with a space, as the caption is drawn.</extracomment>
        <translation> Esta ronda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit Phrases</source>
        <translation>&amp;Editar frases</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Rename Players</source>
        <translation>Renombrar jugadores</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Clocks</source>
        <extracomment>A menu of the clocks&apos; paces.</extracomment>
        <translation>&amp;Tiempo</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The clocks&apos; pace as designed.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <extracomment>Every clock twice as long.</extracomment>
        <translation>Relajado</translation>
    </message>
    <message>
        <source>Unhurried</source>
        <extracomment>Every clock three times as long.</extracomment>
        <translation>Sin prisas</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaciones</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>A menu of the languages the game speaks.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System Language</source>
        <extracomment>In the Language menu: the language the desktop is set to (LANGUAGE, LANG).</extracomment>
        <translation>Idioma del sistema</translation>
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
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>Seat %1, whose turn it is</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Puesto %1, al que le toca</translation>
    </message>
    <message>
        <source>Wheel result</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Resultado de la ruleta</translation>
    </message>
    <message>
        <source>Letters not yet called</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Letras aún no pedidas</translation>
    </message>
    <message>
        <source>Letter to call</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Letra que pedir</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>Player %1 total</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Total del jugador %1</translation>
    </message>
    <message>
        <source>Player %1 money this round</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Dinero del jugador %1 en esta ronda</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number.</extracomment>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>Read by screen readers for a cell of the board whose letter is hidden or that holds none.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Row %1, cell %2</source>
        <extracomment>Read by screen readers; %1 is the board&apos;s row, %2 the cell in it, both from 1.</extracomment>
        <translation>Fila %1, casilla %2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Ronda extra</translation>
    </message>
    <message>
        <source>Here are the R,S,T,L,N, and E&apos;s</source>
        <extracomment>The bonus round shows these letters for free.</extracomment>
        <translation>Aquí tienes R, S, T, L, N y E</translation>
    </message>
    <message>
        <source>Enter a constanint :</source>
        <extracomment>The caption of each of the three consonant boxes.</extracomment>
        <translation>Consonante:</translation>
    </message>
    <message>
        <source>Enter a vowel :</source>
        <extracomment>The caption of the bonus round&apos;s vowel box.</extracomment>
        <translation>Vocal:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Please enter your three constinants in the first three boxes and your vowel in the last.</source>
        <translation>Escribe tus tres consonantes en los tres primeros recuadros y tu vocal en el último.</translation>
    </message>
    <message>
        <source>You Win $25,000
<byte value="xd"/>Your grand total is $%1</source>
        <extracomment>%1 is the grand total in dollars, the prize included.</extracomment>
        <translation>¡Has ganado 25.000&#xa0;$!
<byte value="xd"/>Tu total es de %1</translation>
    </message>
    <message>
        <source>You lose<byte value="xd"/>
The word was %1<byte value="xd"/>
You still won $%2</source>
        <extracomment>%1 is the bonus puzzle&apos;s phrase, %2 the total in dollars the player keeps.</extracomment>
        <translation>Has perdido<byte value="xd"/>
La respuesta era %1<byte value="xd"/>
Aun así has ganado %2</translation>
    </message>
    <message>
        <source>Do you wish to play again?</source>
        <translation>¿Quieres volver a jugar?</translation>
    </message>
    <message>
        <source>Consonant %1</source>
        <extracomment>Read by screen readers; %1 is the box&apos;s number, 1 to 3.</extracomment>
        <translation>Consonante %1</translation>
    </message>
    <message>
        <source>Vowel</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Vocal</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Edit Phrases</source>
        <translation>Editar frases</translation>
    </message>
    <message>
        <source>Existing Phrases</source>
        <translation>Frases existentes</translation>
    </message>
    <message>
        <source>Existing Regular Puzzles</source>
        <translation>Frases normales existentes</translation>
    </message>
    <message>
        <source>Existing Bonus Puzzles</source>
        <translation>Frases existentes de la ronda extra</translation>
    </message>
    <message numerus="yes">
        <source>Phrase to Add  (%1 chr. Max)</source>
        <extracomment>%1 is the number of cells of the list&apos;s board; &quot;chr.&quot; stands for characters.</extracomment>
        <translation>
            <numerusform>Frase nueva  (máx. %1 carácter)</numerusform>
            <numerusform>Frase nueva  (máx. %1 caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add It</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Regular Puzzles</source>
        <extracomment>In the Edit menu: replace a regular puzzle.</extracomment>
        <translation>Frases &amp;normales</translation>
    </message>
    <message>
        <source>&amp;Bonus Puzzles</source>
        <extracomment>In the Edit menu: replace a bonus puzzle.</extracomment>
        <translation>Frases de la ronda &amp;extra</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Regular Puzzles</source>
        <extracomment>In the View menu: show the regular puzzles.</extracomment>
        <translation>Frases normales</translation>
    </message>
    <message>
        <source>Bonus Puzzles</source>
        <extracomment>In the View menu: show the bonus puzzles.</extracomment>
        <translation>Frases de la ronda extra</translation>
    </message>
    <message>
        <source>Keep &amp;Words Whole</source>
        <translation>No &amp;partir las palabras</translation>
    </message>
    <message>
        <source>Existing phrases</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Frases existentes</translation>
    </message>
    <message>
        <source>Phrase to add</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Frase nueva</translation>
    </message>
    <message>
        <source>Phrase to add, on the board as: %1</source>
        <extracomment>Read by screen readers; %1 is the board&apos;s rows, each as RowDescription says it.</extracomment>
        <translation>Frase nueva, en el panel así: %1</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot;</source>
        <extracomment>Read by screen readers; %1 is the row&apos;s number, %2 its letters.</extracomment>
        <translation>fila %1 «%2»</translation>
    </message>
    <message>
        <source>row %1 empty</source>
        <extracomment>Read by screen readers; %1 is the row&apos;s number.</extracomment>
        <translation>fila %1 vacía</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Read by screen readers for a board of one row; %1 is its letters.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Read by screen readers for an empty board of one row.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>As the board will show it:</source>
        <extracomment>The add box&apos;s tooltip, above the board&apos;s rows.</extracomment>
        <translation>Así lo mostrará el panel:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>What phrase do you want to edit?</source>
        <extracomment>Asks for the number of the puzzle to replace, as the listing numbers it.</extracomment>
        <translation>¿Qué número tiene la frase que quieres editar?</translation>
    </message>
    <message>
        <source>The old puzzle: %1
<byte value="xd"/>
<byte value="xd"/>New Puzzle:</source>
        <extracomment>%1 is the phrase that a new one is to replace.</extracomment>
        <translation>La frase anterior: %1
<byte value="xd"/>
<byte value="xd"/>La frase nueva:</translation>
    </message>
    <message>
        <source>Another program is changing the puzzle list. Nothing was stored; try again in a moment.</source>
        <translation>Otro programa está cambiando la lista de frases. No se ha guardado nada; inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Type a phrase first.</source>
        <translation>Escribe primero una frase.</translation>
    </message>
    <message numerus="yes">
        <source>That phrase is longer than the %1 cells of the board.</source>
        <extracomment>%1 is the number of cells of the list&apos;s board.</extracomment>
        <translation>
            <numerusform>Esa frase es más larga que el panel (%1 casilla).</numerusform>
            <numerusform>Esa frase es más larga que las %1 casillas del panel.</numerusform>
        </translation>
    </message>
    <message>
        <source>That phrase holds a character the puzzle files cannot store.</source>
        <translation>Esa frase contiene un carácter que los archivos de frases no pueden guardar.</translation>
    </message>
    <message>
        <source>That phrase holds a character the board cannot show.</source>
        <translation>Esa frase contiene un carácter que el panel no puede mostrar.</translation>
    </message>
    <message>
        <source>talvoria: the choices cannot be kept in %1; they hold until the game ends</source>
        <extracomment>A line on standard error; %1 is the settings file.</extracomment>
        <translation>talvoria: las opciones no se pueden guardar en %1; valen hasta que termine el juego</translation>
    </message>
    <message>
        <source>talvoria: %1 is larger than 1 MB and is not read; the game starts with the usual choices</source>
        <extracomment>A line on standard error; %1 is the settings file.</extracomment>
        <translation>talvoria: %1 ocupa más de 1 MB y no se lee; el juego empieza con las opciones de siempre</translation>
    </message>
    <message>
        <source>The puzzle list is full: it holds 16,777,216 puzzles, the most a list can hold. Nothing was stored.</source>
        <translation>La lista de frases está llena: tiene 16.777.216 frases, el máximo de una lista. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The puzzle files cannot be locked here, so nothing was stored: %1</source>
        <extracomment>%1 says why no lock works on these files.</extracomment>
        <translation>Los archivos de frases no se pueden bloquear aquí, así que no se ha guardado nada: %1</translation>
    </message>
    <message>
        <source>The phrase was stored, but no letter call can show %1 on the board: those cells stay hidden until the puzzle is solved.</source>
        <extracomment>%1 lists the characters, such as - or &apos;.</extracomment>
        <translation>La frase se ha guardado, pero ninguna letra pedida puede mostrar %1 en el panel: esas casillas seguirán ocultas hasta que se resuelva la frase.</translation>
    </message>
    <message>
        <source>No letter call can show %1.</source>
        <extracomment>Below the add box&apos;s rows; %1 lists the characters, such as - or &apos;.</extracomment>
        <translation>Ninguna letra pedida puede mostrar %1.</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <extracomment>In the File menu: opens the records of finished games.</extracomment>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Records are not kept in this run.</source>
        <translation>Esta vez no se guardan récords.</translation>
    </message>
    <message>
        <source>Best games</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Mejores partidas</translation>
    </message>
    <message>
        <source>The ten highest grand totals: rank, name, grand total and date</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Los diez totales más altos: puesto, nombre, total y fecha</translation>
    </message>
    <message>
        <source>Bonus wins</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Rondas extra ganadas</translation>
    </message>
    <message>
        <source>Every bonus round won, newest first: name, puzzle, grand total and date</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Cada ronda extra ganada, la más reciente primero: nombre, frase, total y fecha</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Read by screen readers: the name of a table.</extracomment>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Each name&apos;s games played, rounds won, bonus rounds won and best total</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Por cada nombre: partidas jugadas, rondas ganadas, rondas extra ganadas y mejor total</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>A column of the best games.</extracomment>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column: a player&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Grand total</source>
        <extracomment>A column: dollars, the bonus prize included.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>A column: when the game ended.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>A column: the bonus round&apos;s phrase.</extracomment>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Rondas ganadas</translation>
    </message>
    <message>
        <source>Bonus rounds won</source>
        <translation>Rondas extra ganadas</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Mejor total</translation>
    </message>
    <message>
        <source>No bonus round has been played to its end yet.</source>
        <translation>Aún no se ha jugado hasta el final ninguna ronda extra.</translation>
    </message>
    <message>
        <source>No bonus round has been won yet.</source>
        <translation>Aún no se ha ganado ninguna ronda extra.</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Aún no se ha guardado ninguna partida.</translation>
    </message>
    <message>
        <source>Best &amp;Games</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>&amp;Mejores partidas</translation>
    </message>
    <message>
        <source>&amp;Bonus Wins</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>Rondas e&amp;xtra ganadas</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <extracomment>A tab; &amp; marks the access key.</extracomment>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>C&amp;lear Records</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;Borrar récords</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button; &amp; marks the access key.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>Shown for a player who kept an empty name.</extracomment>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Clear the records of every finished game?<byte value="xd"/>
They cannot be brought back.</source>
        <translation>¿Borrar los récords de todas las partidas terminadas?<byte value="xd"/>
No se podrán recuperar.</translation>
    </message>
    <message>
        <source>Use Player &amp;Names</source>
        <extracomment>Options menu: the players&apos; names in the messages instead of their seats&apos; numbers.</extracomment>
        <translation>Usar los &amp;nombres de los jugadores</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the Clocks menu: no clock counts down at all.</extracomment>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Options menu: stops every clock until a key or a click.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <extracomment>Options menu: the game pauses whenever another program takes the keyboard.</extracomment>
        <translation>Pausar en se&amp;gundo plano</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>Alto &amp;contraste</translation>
    </message>
    <message>
        <source>Text for the &amp;Room</source>
        <extracomment>Options menu: with Fit to Window, texts large enough to read across a room.</extracomment>
        <translation>Texto legible de &amp;lejos</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Shown over the board while the game is paused.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <extracomment>With Use Player Names; %1 is the name of the player whose turn it is now.</extracomment>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>%1 Wins</source>
        <extracomment>With Use Player Names; %1 is the name of the player who solved the puzzle.</extracomment>
        <translation>Gana %1</translation>
    </message>
    <message>
        <source>Final totals:<byte value="xd"/>
%1: $%2<byte value="xd"/>
%3: $%4<byte value="xd"/>
%5: $%6</source>
        <extracomment>With Use Player Names, after the third round: %1, %3, %5 are the names, %2, %4, %6 their totals in dollars.</extracomment>
        <translation>Totales finales:<byte value="xd"/>
%1: %2<byte value="xd"/>
%3: %4<byte value="xd"/>
%5: %6</translation>
    </message>
    <message>
        <source>%1 and %2 are tied with $%3. A draw sends %4 to the Bonus Round.</source>
        <extracomment>With Use Player Names; %1 and %2 are the tied players&apos; names, %3 the total in dollars they share, %4 the name of the player the draw sends on.</extracomment>
        <translation>%1 y %2 empatan con %3. Un sorteo lleva a %4 a la ronda extra.</translation>
    </message>
    <message>
        <source>%1, %2 and %3 are tied with $%4. A draw sends %5 to the Bonus Round.</source>
        <extracomment>With Use Player Names; %1, %2 and %3 are the tied players&apos; names, %4 the total in dollars they share, %5 the name of the player the draw sends on.</extracomment>
        <translation>%1, %2 y %3 empatan con %4. Un sorteo lleva a %5 a la ronda extra.</translation>
    </message>
    <message>
        <source>Congratulations %1. You won the game. Get ready for the Bonus Round with a chance to win $25,000</source>
        <extracomment>With Use Player Names; %1 is the name of the player with the highest total.</extracomment>
        <translation>¡Enhorabuena, %1! Has ganado la partida. Prepárate para la ronda extra, en la que puedes ganar 25.000&#xa0;$</translation>
    </message>
    <message>
        <source>%1 spun %2.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name, %2 the amount in dollars the wheel stopped on.</extracomment>
        <translation>%1 ha sacado %2.</translation>
    </message>
    <message>
        <source>%1 spun Bankrupt and loses this round&apos;s money.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name.</extracomment>
        <translation>%1 ha sacado Quiebra y pierde el dinero de esta ronda.</translation>
    </message>
    <message>
        <source>%1 spun Lose a Turn.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name.</extracomment>
        <translation>%1 ha sacado Pierde turno.</translation>
    </message>
    <message>
        <source>There is one %1; %2 has $%3 this round.</source>
        <extracomment>Spoken by screen readers; %1 is the letter called, %2 the player&apos;s name, %3 the player&apos;s money this round.</extracomment>
        <translation>Hay una %1; %2 tiene %3 en esta ronda.</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 %2&apos;s; %3 has $%4 this round.</source>
        <extracomment>Spoken by screen readers; %1 is how often the letter %2 is in the puzzle, %3 the player&apos;s name, %4 the player&apos;s money this round.</extracomment>
        <translation>
            <numerusform>Hay %1 %2; %3 tiene %4 en esta ronda.</numerusform>
            <numerusform>Hay %1 %2; %3 tiene %4 en esta ronda.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no %1 in the puzzle.</source>
        <extracomment>Spoken by screen readers; %1 is the letter called.</extracomment>
        <translation>No hay ninguna %1 en la frase.</translation>
    </message>
    <message>
        <source>The turn passes to %1.</source>
        <extracomment>Spoken by screen readers; %1 is the name of the player whose turn it is now.</extracomment>
        <translation>El turno pasa a %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left.</source>
        <extracomment>Spoken by screen readers; %1 is the seconds left on the clock.</extracomment>
        <translation>
            <numerusform>Queda %1 segundo.</numerusform>
            <numerusform>Quedan %1 segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round %1, %2 opens; letters per word: %3.</source>
        <extracomment>Spoken by screen readers; %1 is the round, %2 the name of the player who opens it, %3 the number of letters of each word of the puzzle, in order, parted by ListSeparator.</extracomment>
        <translation>Ronda %1, empieza %2; letras por palabra: %3.</translation>
    </message>
    <message>
        <source>Round %1, %2 opens; the board is blank.</source>
        <extracomment>Spoken by screen readers for a puzzle without letters; %1 is the round, %2 the name of the player who opens it.</extracomment>
        <translation>Ronda %1, empieza %2; el panel está vacío.</translation>
    </message>
    <message>
        <source>%1 solves %2 and has $%3 in all.</source>
        <extracomment>Spoken by screen readers; %1 is the player&apos;s name, %2 the puzzle&apos;s phrase, %3 the player&apos;s total in dollars.</extracomment>
        <translation>%1 adivina %2 y tiene %3 en total.</translation>
    </message>
    <message>
        <source>Paused; press any key or click to go on.</source>
        <extracomment>Spoken by screen readers when the game pauses.</extracomment>
        <translation>En pausa; pulsa cualquier tecla o haz clic para seguir.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list read by screen readers (numbers, letters).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>The board, word by word</source>
        <extracomment>Read by screen readers: what the board&apos;s stop of the Tab key is.</extracomment>
        <translation>El panel, palabra por palabra</translation>
    </message>
    <message>
        <source>word %1: %2</source>
        <extracomment>Read by screen readers; %1 is the word&apos;s number, %2 its cells parted by ListSeparator, each a letter or BlankCell.</extracomment>
        <translation>palabra %1: %2</translation>
    </message>
    <message>
        <source>the board is blank</source>
        <extracomment>Read by screen readers for a board without letters.</extracomment>
        <translation>el panel está vacío</translation>
    </message>
    <message>
        <source>Whose turn, the clock, the wheel and the money</source>
        <extracomment>Read by screen readers: what the status&apos;s stop of the Tab key is.</extracomment>
        <translation>De quién es el turno, el reloj, la ruleta y el dinero</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Read by screen readers; %1 is the name of the player whose turn it is.</extracomment>
        <translation>turno de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <extracomment>Read by screen readers; %1 is the seconds left on the turn&apos;s clock.</extracomment>
        <translation>
            <numerusform>queda %1 segundo</numerusform>
            <numerusform>quedan %1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>the clock is off</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>sin límite de tiempo</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>wheel %1</source>
        <extracomment>Read by screen readers; %1 is the wheel&apos;s result as its label shows it.</extracomment>
        <translation>ruleta %1</translation>
    </message>
    <message>
        <source>%1 $%2 this round, $%3 in all</source>
        <extracomment>Read by screen readers; %1 is a player&apos;s name, %2 the money this round, %3 the total, both in dollars.</extracomment>
        <translation>%1: %2 en esta ronda, %3 en total</translation>
    </message>
    <message>
        <source>One letter</source>
        <extracomment>Read by screen readers: what each of the bonus round&apos;s four boxes takes.</extracomment>
        <translation>Una letra</translation>
    </message>
    <message>
        <source>Bonus answer</source>
        <extracomment>Read by screen readers: the name of the box for the whole bonus phrase.</extracomment>
        <translation>Respuesta de la ronda extra</translation>
    </message>
    <message numerus="yes">
        <source>R, S, T, L, N and E show on %1 cells.</source>
        <extracomment>Spoken by screen readers; %1 is the number of cells the free letters show.</extracomment>
        <translation>
            <numerusform>R, S, T, L, N y E aparecen en %1 casilla.</numerusform>
            <numerusform>R, S, T, L, N y E aparecen en %1 casillas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show on %2 more cells; you have %3 seconds to type the answer.</source>
        <extracomment>Spoken by screen readers; %1 is the chosen letters, %2 the number of cells they show, %3 the seconds to answer.</extracomment>
        <translation>
            <numerusform>%1 aparecen en %2 casilla más; tienes %3 segundos para escribir la respuesta.</numerusform>
            <numerusform>%1 aparecen en %2 casillas más; tienes %3 segundos para escribir la respuesta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show on %2 more cells; type the answer, the clock is off.</source>
        <extracomment>Spoken by screen readers with the clocks off; %1 is the chosen letters, %2 the number of cells they show.</extracomment>
        <translation>
            <numerusform>%1 aparecen en %2 casilla más; escribe la respuesta, sin límite de tiempo.</numerusform>
            <numerusform>%1 aparecen en %2 casillas más; escribe la respuesta, sin límite de tiempo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added as phrase %1: %2.</source>
        <extracomment>Spoken by screen readers; %1 is the new phrase&apos;s number in its list, %2 the phrase.</extracomment>
        <translation>Añadida como frase %1: %2.</translation>
    </message>
    <message>
        <source>Phrase %1 is now %2.</source>
        <extracomment>Spoken by screen readers; %1 is the phrase&apos;s number in its list, %2 the phrase now stored there.</extracomment>
        <translation>La frase %1 ahora es %2.</translation>
    </message>
    <message>
        <source>Try &apos;talvoria-puzzles --help&apos;.</source>
        <extracomment>After a mistake on the command line; leave the command as it stands.</extracomment>
        <translation>Prueba «talvoria-puzzles --help».</translation>
    </message>
    <message>
        <source>a command and a list are needed</source>
        <extracomment>Run with no command (list, import or export) and no list (regular or bonus).</extracomment>
        <translation>se necesitan una orden y una lista</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use list, import or export</source>
        <extracomment>%1 is the command as it was typed; list, import and export are typed as they stand.</extracomment>
        <translation>orden desconocida «%1»: usa list, import o export</translation>
    </message>
    <message>
        <source>%1 needs a list: regular or bonus</source>
        <extracomment>%1 is the command (list, import or export); regular and bonus are typed as they stand.</extracomment>
        <translation>%1 necesita una lista: regular o bonus</translation>
    </message>
    <message>
        <source>unknown list &apos;%1&apos;: use regular or bonus</source>
        <extracomment>%1 is the list as it was typed; regular and bonus are typed as they stand.</extracomment>
        <translation>lista desconocida «%1»: usa regular o bonus</translation>
    </message>
    <message>
        <source>import needs one FILE</source>
        <extracomment>&quot;import&quot; is the command and FILE the word of the usage text.</extracomment>
        <translation>import necesita un FILE</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>demasiados argumentos</translation>
    </message>
    <message>
        <source>--if-empty goes with import only</source>
        <extracomment>--if-empty is an option and import a command: both typed as they stand.</extracomment>
        <translation>--if-empty solo va con import</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <extracomment>%1 is a file to import.</extracomment>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <extracomment>%1 is what was given as the file to import.</extracomment>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file to import, %2 the system&apos;s description of the failure.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1:%2: the file is not UTF-8 text; nothing was imported</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: el archivo no es texto UTF-8; no se ha importado nada</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the words do not fit on the rows of the board</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. The line was not imported.</extracomment>
        <translation>%1:%2: omitida: las palabras no caben en las filas del panel</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: skipped: the phrase is longer than the %3 cells of the board</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. %3 is the number of cells.</extracomment>
        <translation>
            <numerusform>%1:%2: omitida: la frase es más larga que el panel (%3 casilla)</numerusform>
            <numerusform>%1:%2: omitida: la frase es más larga que las %3 casillas del panel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds nothing but spaces</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: omitida: la línea solo contiene espacios</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds a character the puzzle files cannot store</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. The puzzle files store the characters of Windows-1252 only.</extracomment>
        <translation>%1:%2: omitida: la línea contiene un carácter que los archivos de frases no pueden guardar</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line holds a character the board cannot show</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. A tab or another control character.</extracomment>
        <translation>%1:%2: omitida: la línea contiene un carácter que el panel no puede mostrar</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase has no closing quote</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. A line that starts with a double quote holds a quoted phrase.</extracomment>
        <translation>%1:%2: omitida: a la frase entre comillas le faltan las comillas de cierre</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase holds an escape other than \\, \&quot; and \xHH</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. Leave the escapes \, &quot; and <byte value="x0"/>HH as they stand.</extracomment>
        <translation>%1:%2: omitida: la frase entre comillas contiene una secuencia de escape distinta de \\, \&quot; y \xHH</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the line goes on after the closing quote</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: omitida: la línea sigue después de las comillas de cierre</translation>
    </message>
    <message>
        <source>%1:%2: skipped: the quoted phrase is empty</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it.</extracomment>
        <translation>%1:%2: omitida: la frase entre comillas está vacía</translation>
    </message>
    <message>
        <source>%1:%2: warning: no letter call can show %3; stored all the same</source>
        <extracomment>%1 is the file, %2 the line number: keep &quot;%1:%2: &quot; at the start, as compilers write it. %3 lists the characters, each in quotes.</extracomment>
        <translation>%1:%2: aviso: ninguna letra pedida puede mostrar %3; guardada de todos modos</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of characters: %1 the ones before, %2 the last one.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two characters of a list that goes on: %1 the one before, %2 the rest of the list.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>another program is changing the %1 list; waiting for it to finish</source>
        <extracomment>%1 is the list: regular or bonus, as typed on the command line.</extracomment>
        <translation>otro programa está cambiando la lista %1; esperando a que termine</translation>
    </message>
    <message numerus="yes">
        <source>The %1 list already holds %2 phrases; nothing was imported.</source>
        <extracomment>%1 is the list (regular or bonus, as typed), %2 its number of phrases.</extracomment>
        <translation>
            <numerusform>La lista %1 ya tiene %2 frase; no se ha importado nada.</numerusform>
            <numerusform>La lista %1 ya tiene %2 frases; no se ha importado nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped at %1:%2 with %3 phrases added: %4</source>
        <extracomment>%1:%2 is the file and the line of the phrase that was not stored, %3 the phrases stored, %4 why.</extracomment>
        <translation>
            <numerusform>detenido en %1:%2 con %3 frase añadida: %4</numerusform>
            <numerusform>detenido en %1:%2 con %3 frases añadidas: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 phrases added, but: %2</source>
        <extracomment>%1 is the phrases stored, %2 why the puzzle files failed after them.</extracomment>
        <translation>
            <numerusform>%1 frase añadida, pero: %2</numerusform>
            <numerusform>%1 frases añadidas, pero: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 phrases.</source>
        <extracomment>%1 is the number of phrases imported.</extracomment>
        <translation>
            <numerusform>Se añadió %1 frase.</numerusform>
            <numerusform>Se añadieron %1 frases.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 phrases, skipped %2.</source>
        <extracomment>%1 is the number of phrases imported, %2 the lines skipped.</extracomment>
        <translation>
            <numerusform>Se añadió %1 frase; líneas omitidas: %2.</numerusform>
            <numerusform>Se añadieron %1 frases; líneas omitidas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>this folder holds no %1 list (no %2, no %3); nothing was created</source>
        <extracomment>%1 is the list (regular or bonus, as typed), %2 and %3 its two files.</extracomment>
        <translation>esta carpeta no tiene lista %1 (ni %2, ni %3); no se ha creado nada</translation>
    </message>
    <message>
        <source>phrase %1 is empty; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list; its exported line would not be imported.</extracomment>
        <translation>la frase %1 está vacía; import omitiría su línea</translation>
    </message>
    <message>
        <source>phrase %1 holds nothing but spaces; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list.</extracomment>
        <translation>la frase %1 solo contiene espacios; import omitiría su línea</translation>
    </message>
    <message numerus="yes">
        <source>phrase %1 is longer than the %2 cells of the board; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list, %2 the number of cells.</extracomment>
        <translation>
            <numerusform>la frase %1 es más larga que el panel (%2 casilla); import omitiría su línea</numerusform>
            <numerusform>la frase %1 es más larga que las %2 casillas del panel; import omitiría su línea</numerusform>
        </translation>
    </message>
    <message>
        <source>phrase %1 holds a character the puzzle files cannot store; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list.</extracomment>
        <translation>la frase %1 contiene un carácter que los archivos de frases no pueden guardar; import omitiría su línea</translation>
    </message>
    <message>
        <source>phrase %1 holds a character the board cannot show; import would skip its line</source>
        <extracomment>%1 is the phrase&apos;s number in the list; a tab or another control character.</extracomment>
        <translation>la frase %1 contiene un carácter que el panel no puede mostrar; import omitiría su línea</translation>
    </message>
    <message>
        <source>cannot write the phrases: %1</source>
        <extracomment>%1 is the system&apos;s description of the failure; the listing was cut short.</extracomment>
        <translation>no se pueden escribir las frases: %1</translation>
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
        <translation>%1: está bloqueado por otro programa (%2)<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: is damaged (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: está dañado (%2)<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: no se puede escribir (%2)<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: cannot be written: the disk is full (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: no se puede escribir: el disco está lleno (%2)<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: no se puede abrir (%2)<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: cannot be used (%2)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 SQLite&apos;s own words (in English) for the failure; the game goes on.</extracomment>
        <translation>%1: no se puede usar (%2)<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: was written by a newer version of Talvoria (records version %2; this version reads version %3)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the version of the records it holds, %3 the newest version this game reads.</extracomment>
        <translation>%1: lo escribió una versión más reciente de Talvoria (récords en versión %2; esta versión lee la versión %3)<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: cannot be opened: Qt&apos;s SQLite driver is not installed (libqt6sql6-sqlite)<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file; leave libqt6sql6-sqlite, the package to install, as it stands.</extracomment>
        <translation>%1: no se puede abrir: el controlador SQLite de Qt no está instalado (libqt6sql6-sqlite)<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: cannot be created: %2<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the system&apos;s description of the failure; the game goes on.</extracomment>
        <translation>%1: no se puede crear: %2<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2<byte value="xd"/>
The game goes on without keeping records.</source>
        <extracomment>%1 is the records&apos; file, %2 the system&apos;s description of the failure; the game goes on.</extracomment>
        <translation>%1: no se puede escribir: %2<byte value="xd"/>
El juego continúa sin guardar récords.</translation>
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
        <translation>Uso: talvoria [--help | --version]

Inicia Talvoria, el juego de palabras para tres jugadores en un mismo ordenador,
con los archivos de frases de la carpeta actual (stats.dat y words.dat para las
frases normales, pstats.dat y bonus.dat para las frases bonus), y crea vacíos
los que falten. talvoria-launch lo inicia en tu carpeta de datos con las frases
que trae el juego.

Opciones:
  -h, --help     muestra este texto y termina
      --version  muestra la versión y termina

Las opciones del menú Opciones se guardan en
$XDG_CONFIG_HOME/talvoria/talvoria.ini (si no, en
~/.config/talvoria/talvoria.ini).</translation>
    </message>
    <message>
        <source>Try &apos;talvoria --help&apos;.</source>
        <extracomment>After a mistake on the command line; leave the command as it stands.</extracomment>
        <translation>Prueba «talvoria --help».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the game takes none</source>
        <extracomment>%1 is the argument as it was typed; the game takes no file or other argument.</extracomment>
        <translation>argumento inesperado «%1»: el juego no admite ninguno</translation>
    </message>
    <message>
        <source>talvoria: no audio output was found; the game plays without sound</source>
        <extracomment>A line on standard error: the game found no sound device.</extracomment>
        <translation>talvoria: no se encontró ninguna salida de audio; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>talvoria: the audio output could not be set up; the game plays without sound</source>
        <extracomment>A line on standard error.</extracomment>
        <translation>talvoria: no se pudo preparar la salida de audio; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>talvoria: the audio output refused the sounds; the game plays without sound</source>
        <extracomment>A line on standard error.</extracomment>
        <translation>talvoria: la salida de audio rechazó los sonidos; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>talvoria: the audio output was lost; the game plays without sound</source>
        <extracomment>A line on standard error: the sound device or server went away while the game ran.</extracomment>
        <translation>talvoria: se perdió la salida de audio; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>talvoria: the sounds were not found in %1; the game plays without sound</source>
        <extracomment>A line on standard error; %1 lists the folders looked in.</extracomment>
        <translation>talvoria: no se encontraron los sonidos en %1; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>talvoria: %1 cannot be opened; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 no se puede abrir; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>talvoria: %1 is not a WAV file; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 no es un archivo WAV; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>talvoria: %1 ends inside a chunk; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game, cut short.</extracomment>
        <translation>talvoria: %1 termina a mitad de un bloque; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>talvoria: %1 does not hold 16-bit PCM in one or two channels; the game plays without sound</source>
        <extracomment>A line on standard error; %1 is a sound file of the game.</extracomment>
        <translation>talvoria: %1 no contiene PCM de 16 bits en uno o dos canales; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>%1, record %2: %3</source>
        <extracomment>A puzzle file&apos;s failure: %1 is the file, %2 the record&apos;s number, %3 why it failed.</extracomment>
        <translation>%1, registro %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A puzzle file&apos;s failure: %1 is the file, %2 why it failed.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <extracomment>Why a record of a puzzle file cannot be read: %1 is the number its tag holds.</extracomment>
        <translation>etiqueta desconocida %1</translation>
    </message>
    <message>
        <source>the file ends inside the tag</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>el archivo termina a mitad de la etiqueta</translation>
    </message>
    <message>
        <source>the file ends inside the 16-bit number</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>el archivo termina a mitad del número de 16 bits</translation>
    </message>
    <message>
        <source>the file ends inside the 32-bit number</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>el archivo termina a mitad del número de 32 bits</translation>
    </message>
    <message>
        <source>the file ends inside the text length</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>el archivo termina a mitad de la longitud del texto</translation>
    </message>
    <message>
        <source>the file ends inside the text</source>
        <extracomment>Why a record of a puzzle file cannot be read: the file is cut short.</extracomment>
        <translation>el archivo termina a mitad del texto</translation>
    </message>
    <message>
        <source>the text length %1 runs past the end of the record</source>
        <extracomment>Why a record of a puzzle file cannot be read: %1 is the length in bytes the record gives its text.</extracomment>
        <translation>la longitud de texto %1 pasa del final del registro</translation>
    </message>
    <message>
        <source>holds text where the count belongs</source>
        <extracomment>Why a list&apos;s count cannot be read.</extracomment>
        <translation>contiene texto donde va la cuenta</translation>
    </message>
    <message>
        <source>the count %1 is negative</source>
        <extracomment>Why a list&apos;s count cannot be read: %1 is the count.</extracomment>
        <translation>la cuenta %1 es negativa</translation>
    </message>
    <message>
        <source>the count %1 is more than a phrase file can hold</source>
        <extracomment>Why a list&apos;s count cannot be read: %1 is the count.</extracomment>
        <translation>la cuenta %1 supera lo que cabe en un archivo de frases</translation>
    </message>
    <message>
        <source>holds a number where a phrase belongs</source>
        <extracomment>Why a phrase cannot be read.</extracomment>
        <translation>contiene un número donde va una frase</translation>
    </message>
    <message>
        <source>cannot be created: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>no se puede crear: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>no se puede examinar: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <extracomment>Why a puzzle file cannot be used: a folder stands where it belongs.</extracomment>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>is a pipe, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>is a socket, not a file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <extracomment>Why a puzzle file cannot be used.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>there is no record %1</source>
        <extracomment>Why a puzzle file failed: %1 is a record&apos;s number, one the file cannot have.</extracomment>
        <translation>no hay registro %1</translation>
    </message>
    <message>
        <source>the phrase holds a character that cannot be written in the Windows-1252 code page</source>
        <extracomment>Why a phrase cannot be stored in a puzzle file.</extracomment>
        <translation>la frase contiene un carácter que no se puede escribir en la página de códigos Windows-1252</translation>
    </message>
    <message numerus="yes">
        <source>the phrase is %1 bytes long; a record holds at most %2</source>
        <extracomment>Why a phrase cannot be stored in a puzzle file: %1 is its length in bytes, %2 the most a record holds.</extracomment>
        <translation>
            <numerusform>la frase ocupa %1 byte; un registro admite como mucho %2</numerusform>
            <numerusform>la frase ocupa %1 bytes; un registro admite como mucho %2</numerusform>
        </translation>
    </message>
    <message>
        <source>is a link to a file that does not exist: the list is damaged</source>
        <extracomment>Why a puzzle file cannot be used: it is a symbolic link to nothing.</extracomment>
        <translation>es un enlace a un archivo que no existe: la lista está dañada</translation>
    </message>
    <message>
        <source>is missing while %1 holds phrases: the list is damaged</source>
        <extracomment>Why a list&apos;s count file cannot be used: %1 is the list&apos;s phrase file.</extracomment>
        <translation>falta mientras %1 contiene frases: la lista está dañada</translation>
    </message>
    <message numerus="yes">
        <source>holds no count while %1 holds %2 records: the list is damaged</source>
        <extracomment>Why a list&apos;s count file cannot be used: %1 is the list&apos;s phrase file, %2 how many records it holds.</extracomment>
        <translation>
            <numerusform>no contiene la cuenta mientras %1 contiene %2 registro: la lista está dañada</numerusform>
            <numerusform>no contiene la cuenta mientras %1 contiene %2 registros: la lista está dañada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count %1 runs past the %2 records of %3: the list is damaged; nothing was stored</source>
        <extracomment>Why a list&apos;s count cannot be used: %1 is the count, %2 how many records the phrase file %3 holds.</extracomment>
        <translation>
            <numerusform>la cuenta %1 pasa del final de %3, que tiene %2 registro: la lista está dañada; no se ha guardado nada</numerusform>
            <numerusform>la cuenta %1 pasa de los %2 registros de %3: la lista está dañada; no se ha guardado nada</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the list is damaged</source>
        <extracomment>Why a puzzle list cannot be used: %1 is the failure that damaged it.</extracomment>
        <translation>%1: la lista está dañada</translation>
    </message>
    <message>
        <source>another program is changing the list; nothing was stored</source>
        <extracomment>Why a phrase was not stored: another program held the list for too long.</extracomment>
        <translation>otro programa está cambiando la lista; no se ha guardado nada</translation>
    </message>
    <message numerus="yes">
        <source>the list is full: it holds %1 phrases, the most a list can hold; nothing was stored</source>
        <extracomment>Why a phrase was not stored: %1 is the most phrases a list holds.</extracomment>
        <translation>
            <numerusform>la lista está llena: tiene %1 frase, el máximo de una lista; no se ha guardado nada</numerusform>
            <numerusform>la lista está llena: tiene %1 frases, el máximo de una lista; no se ha guardado nada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list is full: it holds %1 phrases, the most a list can hold; the phrases from here on were not stored</source>
        <extracomment>Why phrases being added were not stored from one on: %1 is the most phrases a list holds.</extracomment>
        <translation>
            <numerusform>la lista está llena: tiene %1 frase, el máximo de una lista; las frases a partir de aquí no se han guardado</numerusform>
            <numerusform>la lista está llena: tiene %1 frases, el máximo de una lista; las frases a partir de aquí no se han guardado</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be locked: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>no se puede bloquear: %1</translation>
    </message>
    <message>
        <source>cannot be locked (flock: %1; fcntl: %2): nothing was stored, as two programs changing the list at once could lose phrases</source>
        <extracomment>Why a puzzle file cannot be locked where it lies: %1 and %2 are the system&apos;s descriptions of why either kind of lock (flock, fcntl: names, not translated) failed.</extracomment>
        <translation>no se puede bloquear (flock: %1; fcntl: %2): no se ha guardado nada, porque dos programas que cambian la lista a la vez podrían perder frases</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <extracomment>Why a write to a puzzle file failed: the system wrote nothing and gave no error.</extracomment>
        <translation>el sistema no aceptó ninguno de los bytes</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>Why a puzzle file failed: %1 is why the write failed.</extracomment>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, but the record reads as it did</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1; no se pudo restaurar el registro anterior: %2, pero el registro se lee como antes</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, and the record holds the new value</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1; no se pudo restaurar el registro anterior: %2, y el registro contiene el valor nuevo</translation>
    </message>
    <message>
        <source>%1; the old record could not be put back: %2, and the record holds neither the old value nor the new one</source>
        <extracomment>%1 is a failed write, %2 why the record&apos;s old bytes could not be written back.</extracomment>
        <translation>%1; no se pudo restaurar el registro anterior: %2, y el registro no contiene ni el valor anterior ni el nuevo</translation>
    </message>
    <message>
        <source>%1; the part of the record that went in could not be cut off: %2</source>
        <extracomment>%1 is a failed write of several records, %2 why the record written in part could not be removed again.</extracomment>
        <translation>%1; la parte del registro que entró no se pudo cortar: %2</translation>
    </message>
    <message>
        <source>%1; the list is as it was, as its count was not raised</source>
        <extracomment>%1 is a failed write of a phrase.</extracomment>
        <translation>%1; la lista sigue como estaba, porque su cuenta no se aumentó</translation>
    </message>
    <message>
        <source>%1: the phrase is in the list</source>
        <extracomment>%1 is a failed write of a list&apos;s count, which the file holds all the same.</extracomment>
        <translation>%1: la frase está en la lista</translation>
    </message>
    <message numerus="yes">
        <source>%1: the %2 phrases are in the list</source>
        <extracomment>%1 is a failed write of a list&apos;s count, which the file holds all the same; %2 is a number of phrases, 2 or more.</extracomment>
        <translation>
            <numerusform>%1: %2 frase está en la lista</numerusform>
            <numerusform>%1: las %2 frases están en la lista</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be flushed to the disk: %1</source>
        <extracomment>Why a puzzle file failed: %1 is the system&apos;s description of the failure.</extracomment>
        <translation>no se puede volcar al disco: %1</translation>
    </message>
    <message>
        <source>%1; the phrase is in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file.</extracomment>
        <translation>%1; la frase está en la lista, pero puede que no haya llegado al disco</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %2 phrases are in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file; %2 is a number of phrases, 2 or more.</extracomment>
        <translation>
            <numerusform>%1; %2 frase está en la lista, pero puede que no haya llegado al disco</numerusform>
            <numerusform>%1; las %2 frases están en la lista, pero puede que no hayan llegado al disco</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the new phrase is in the list but may not have reached the disk</source>
        <extracomment>%1 is a failure to flush a puzzle file; a phrase was put in place of another.</extracomment>
        <translation>%1; la frase nueva está en la lista, pero puede que no haya llegado al disco</translation>
    </message>
    <message>
        <source>%1; nothing was added, as the count was not raised</source>
        <extracomment>%1 is a failure to flush a puzzle file.</extracomment>
        <translation>%1; no se ha añadido nada, porque la cuenta no se aumentó</translation>
    </message>
    <message>
        <source>The board writes %1 as %2: call one letter at a time.</source>
        <extracomment>A typed letter the board writes as two letters (in German Ä as AE, ß as SS): %1 is the letter typed, %2 the board&apos;s letters for it. The turn goes on.</extracomment>
        <translation>El panel escribe %1 como %2: pide las letras de una en una.</translation>
    </message>
    <message>
        <source>%1 is not a letter of the board: call one of the letters A to Z.</source>
        <extracomment>A typed character that is no letter of the board (a digit, a sign): %1 is the character. Name the letters a player of the language may call. The turn goes on.</extracomment>
        <translation>%1 no es una letra del panel: pide una de las letras de la A a la Z o la Ñ.</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a player&apos;s final total</comment>
        <extracomment>After the third round, one message per player, in seat order: %1 is the player&apos;s final total, written as money. Word it as a final total (English shows the bare amount).</extracomment>
        <translation>Total final: %1</translation>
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
        <translation>Entras en la ronda extra con %1</translation>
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
        <translation>opción desconocida «%1»</translation>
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
        <translation>Uso: talvoria-puzzles list regular|bonus
     talvoria-puzzles import [--if-empty] [--language CODE] regular|bonus FILE
     talvoria-puzzles export [--language CODE] regular|bonus
     talvoria-puzzles --help | --version

Trabaja con los archivos de frases de la carpeta actual (stats.dat y words.dat
para la lista regular, pstats.dat y bonus.dat para la lista bonus).

Órdenes:
  list      muestra las frases, numeradas desde 1
  import    añade cada línea de FILE (UTF-8) como frase, en mayúsculas; las
            frases regular se colocan en las filas del panel, las líneas en
            blanco se pasan por alto
  export    muestra una frase por línea, tal como import la vuelve a leer: sus
            palabras, o la frase entre comillas dobles cuando import no
            guardaría sus palabras del mismo modo (palabras que no están
            colocadas en las filas como import las coloca)

Opciones:
  --if-empty  importa solo en una lista que aún no tiene ninguna frase: de
              varias importaciones iniciadas a la vez, una guarda y las demás
              no guardan nada
  --language CODE
              el idioma de la lista: en, de, fr o es (el del juego, si no se
              indica); import escribe cada frase con las letras del panel en
              ese idioma (en alemán Ä como AE, ß como SS; en francés sin
              acentos; en español con Ñ), y export las vuelve a leer del mismo
              modo
  --help      muestra este texto y termina
  --version   muestra la versión y termina

Una línea que empieza con comillas dobles se guarda exactamente como está entre
las comillas, sin pasarla a mayúsculas ni colocarla; en ella \\ es una barra
invertida, \&quot; unas comillas dobles y \xHH el carácter que se guarda como el byte
HH en Windows-1252. Cada frase, entre comillas o no, debe ser una que el editor
guardaría: no en blanco, no más larga que el panel (52 casillas, 20 para la
lista bonus), sin tabulador ni otro carácter de control; una línea que no lo es
se omite, con su número de línea. Import avisa de un carácter que ninguna letra
pedida puede mostrar, y guarda la frase de todos modos. Import comprueba primero
cada línea y después guarda las frases de una vez; si falla la escritura de los
archivos de frases, dice cuántas frases se añadieron, y esas se conservan. Un
export y luego un import en una carpeta vacía devuelve cada frase de la lista
tal como estaba guardada; export nombra cada frase guardada que import
rechazaría.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <comment>the puzzle tool&apos;s command line</comment>
        <extracomment>%1 is the option as it was typed.</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>--language takes en, de, fr or es, not &apos;%1&apos;</source>
        <extracomment>%1 is the language as it was typed after --language; the codes en, de, fr and es are typed as they stand.</extracomment>
        <translation>--language admite en, de, fr o es, no «%1»</translation>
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
        <translation>&amp;Jugadores virtuales</translation>
    </message>
    <message>
        <source>Seat &amp;%1</source>
        <extracomment>In Computer Players: the menu of one seat; %1 is the seat&apos;s number, 1 to 3, and the access key.</extracomment>
        <translation>Asiento &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <extracomment>A seat&apos;s menu: a person plays the seat.</extracomment>
        <translation>&amp;Persona</translation>
    </message>
    <message>
        <source>Computer, &amp;Easy</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat, making mistakes a child would.</extracomment>
        <translation>Máquina, &amp;fácil</translation>
    </message>
    <message>
        <source>Computer, &amp;Medium</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat, now and then missing the best move.</extracomment>
        <translation>Máquina, &amp;intermedia</translation>
    </message>
    <message>
        <source>Computer, &amp;Hard</source>
        <extracomment>A seat&apos;s menu: the computer plays the seat as well as it can.</extracomment>
        <translation>Máquina, &amp;difícil</translation>
    </message>
    <message>
        <source>The seats are played as chosen from the next game.</source>
        <extracomment>Told when a seat&apos;s player is chosen during a game.</extracomment>
        <translation>Los asientos se ocuparán así a partir de la próxima partida.</translation>
    </message>
    <message>
        <source>Ada</source>
        <extracomment>The name of the computer that plays seat 1: a short first name common in the language.</extracomment>
        <translation>Lucía</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The name of the computer that plays seat 2: a short first name common in the language.</extracomment>
        <translation>Mateo</translation>
    </message>
    <message>
        <source>Sam</source>
        <extracomment>The name of the computer that plays seat 3: a short first name common in the language.</extracomment>
        <translation>Sofía</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <extracomment>A computer player&apos;s name in messages and in what a screen reader hears; %1 is its name.</extracomment>
        <translation>%1 (máquina)</translation>
    </message>
    <message>
        <source>◆ %1</source>
        <extracomment>A computer player&apos;s name on its seat, marked so that it shows without colour; %1 is its name.</extracomment>
        <translation>◆ %1</translation>
    </message>
    <message>
        <source>Player %1 name, a computer player, %2</source>
        <extracomment>Read by screen readers; %1 is the seat&apos;s number, %2 the computer&apos;s skill (SkillEasy...).</extracomment>
        <translation>Nombre del jugador %1, un jugador virtual, %2</translation>
    </message>
    <message>
        <source>easy</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>intermedio</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>A computer player&apos;s skill, in the records and for screen readers.</extracomment>
        <translation>difícil</translation>
    </message>
    <message>
        <source>thinking…</source>
        <extracomment>Shown on a computer&apos;s seat while it thinks over its move; keep it short.</extracomment>
        <translation>pensando…</translation>
    </message>
    <message>
        <source>%1 is thinking.</source>
        <extracomment>Spoken by screen readers once a computer&apos;s turn begins; %1 is its name.</extracomment>
        <translation>%1 está pensando.</translation>
    </message>
    <message>
        <source>%1 (computer, %2)</source>
        <extracomment>In the Records window: a computer player&apos;s name, %1, with its skill, %2 (SkillEasy...).</extracomment>
        <translation>%1 (máquina, %2)</translation>
    </message>
</context>
</TS>
