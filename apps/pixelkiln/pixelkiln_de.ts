<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CharacterSets</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is no character set: it is larger than 64 KiB, for 64 codes at most</source>
        <translation>%1 ist kein Zeichensatz: Die Datei ist größer als 64 KiB, für höchstens 64 Codes</translation>
    </message>
    <message>
        <source>the own character set of %1</source>
        <translation>der eigene Zeichensatz in %1</translation>
    </message>
    <message>
        <source>Latin-1</source>
        <translation>Latin-1</translation>
    </message>
    <message>
        <source>code page 437</source>
        <translation>Codepage 437</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>your own set</source>
        <translation>Ihrem eigenen Zeichensatz</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 at position %2 has no code in %3</source>
        <translation>%1 an Position %2 hat keinen Code in %3</translation>
    </message>
    <message>
        <source>the text takes %1 cells with the blank before it, more than the display&apos;s 80</source>
        <translation>der Text braucht mit dem Leerzeichen davor %1 Zellen, mehr als die 80 des Displays</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 is a control character</source>
        <translation>%1 ist ein Steuerzeichen</translation>
    </message>
    <message>
        <source>code %1 is not one of 128 to 191</source>
        <translation>Code %1 liegt nicht zwischen 128 und 191</translation>
    </message>
    <message>
        <source>%1 would stand for code %2, past the last code 191</source>
        <translation>%1 stünde für Code %2, hinter dem letzten Code 191</translation>
    </message>
    <message>
        <source>%1 stands for code %2 already</source>
        <translation>%1 steht schon für Code %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Code page 437</source>
        <translation>Codepage 437</translation>
    </message>
    <message>
        <source>Your own set</source>
        <translation>Ihr eigener Zeichensatz</translation>
    </message>
    <message>
        <source>a line sets one code, as &quot;0x84 ä&quot; or &quot;ä&quot;</source>
        <translation>eine Zeile setzt einen Code, etwa „0x84 ä“ oder „ä“</translation>
    </message>
    <message>
        <source>there is no character after the code %1; %2</source>
        <translation>nach dem Code %1 steht kein Zeichen; %2</translation>
    </message>
    <message>
        <source>there are no digits after %1; a code is written as 0x84 or 132</source>
        <translation>nach %1 stehen keine Ziffern; ein Code wird als 0x84 oder 132 geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number; a code is written as 0x84 or 132, with a blank or a tab before its character</source>
        <translation>„%1“ ist keine Zahl; ein Code wird als 0x84 oder 132 geschrieben, mit einem Leerzeichen oder Tabulator vor seinem Zeichen</translation>
    </message>
    <message>
        <source>code %1 is not one of 0x80 to 0xBF</source>
        <translation>Code %1 liegt nicht zwischen 0x80 und 0xBF</translation>
    </message>
    <message>
        <source>%1 and the combining marks after it are %2 characters; write them as the one character %3, U+%4</source>
        <translation>%1 und die kombinierenden Zeichen danach sind %2 Zeichen; schreiben Sie sie als das eine Zeichen %3, U+%4</translation>
    </message>
    <message>
        <source>it has %1 characters (%2) where one belongs; %3</source>
        <translation>sie hat %1 Zeichen (%2), wo eines hingehört; %3</translation>
    </message>
    <message>
        <source>%1 has its own code %2, so code %3 can never be reached</source>
        <translation>%1 hat seinen eigenen Code %2, daher ist Code %3 nie zu erreichen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Defines the macro NAME of a C source as VALUE, an integer, or else as 1, before the file&apos;s own lines, as a compiler&apos;s -D does: its #if and its values read it, and a #define of the file replaces it. May be given more than once.</source>
        <translation>Definiert das Makro NAME einer C-Quelle als VALUE, eine ganze Zahl, sonst als 1, vor den eigenen Zeilen der Datei, wie es -D eines Compilers tut: ihr #if und ihre Werte lesen es, und ein #define der Datei ersetzt es. Darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>--define is NAME or NAME=VALUE, NAME a C name and VALUE an integer, not &quot;%1&quot;</source>
        <translation>--define ist NAME oder NAME=VALUE, NAME ein C-Name und VALUE eine ganze Zahl, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>The serial port: COM1 to COM4 as the download window maps them, or a device such as /dev/ttyUSB0 or COM5.</source>
        <translation>Der serielle Port: COM1 bis COM4, wie das Download-Fenster sie zuordnet, oder ein Gerät wie /dev/ttyUSB0 oder COM5.</translation>
    </message>
    <message>
        <source>The line speed, 2400 or 9600 (the default).</source>
        <translation>Die Übertragungsrate, 2400 oder 9600 (die Vorgabe).</translation>
    </message>
    <message>
        <source>Shows errors only; the prompt for Enter still shows.</source>
        <translation>Zeigt nur Fehler; die Aufforderung zur Eingabetaste erscheint weiterhin.</translation>
    </message>
    <message>
        <source>Sends the font in FILE to the display: a full download to a page pair, then the test text in the new font, or a preview of one glyph page.</source>
        <translation>Sendet die Schriftart in FILE an das Display: ein vollständiger Download auf ein Seitenpaar, danach der Testtext in der neuen Schriftart, oder eine Vorschau einer Glyphenseite.</translation>
    </message>
    <message>
        <source>A full download to page pair K, 0 to 8, as the download window&apos;s list has them: glyph page 1 is stored as LCD page 2K, glyph page 2 as LCD page 2K + 1, and the test text shows in font 4K.</source>
        <translation>Ein vollständiger Download auf das Seitenpaar K, 0 bis 8, wie die Liste des Download-Fensters sie führt: Glyphenseite 1 wird als LCD-Seite 2K gespeichert, Glyphenseite 2 als LCD-Seite 2K + 1, und der Testtext erscheint in Schriftart 4K.</translation>
    </message>
    <message>
        <source>Sends glyph page N, 1 (codes 32 to 112) or 2 (codes 112 to 191), without storing it.</source>
        <translation>Sendet die Glyphenseite N, 1 (Codes 32 bis 112) oder 2 (Codes 112 bis 191), ohne sie zu speichern.</translation>
    </message>
    <message>
        <source>Does not ask for Enter where the display waits for its glyph data, but waits a set time.</source>
        <translation>Fragt nicht nach der Eingabetaste, wo das Display auf seine Glyphendaten wartet, sondern wartet eine feste Zeit.</translation>
    </message>
    <message>
        <source>With --no-prompt, the time to wait in milliseconds, 0 to 600000; 1000 by default, about the shortest time a person takes to answer the download window&apos;s &quot;Press OK.&quot;.</source>
        <translation>Mit --no-prompt die Wartezeit in Millisekunden, 0 bis 600000; als Vorgabe 1000, etwa die kürzeste Zeit, in der ein Mensch das &quot;OK drücken.&quot; des Download-Fensters beantwortet.</translation>
    </message>
    <message>
        <source>Switches the display&apos;s backlight on or off.</source>
        <translation>Schaltet die Hintergrundbeleuchtung des Displays ein oder aus.</translation>
    </message>
    <message>
        <source>Draws the display&apos;s screen as it looks after a full download of FILE, with TEXT in place of the test text, as a PNG picture.</source>
        <translation>Zeichnet den Bildschirm des Displays, wie er nach einem vollständigen Download von FILE aussieht, mit TEXT an Stelle des Testtexts, als PNG-Bild.</translation>
    </message>
    <message>
        <source>Pixels a dot, 1 to 32; 1 by default, a picture of exactly 120 x 32 pixels. From 3 on, the gaps between the dots show.</source>
        <translation>Pixel je Punkt, 1 bis 32; als Vorgabe 1, ein Bild von genau 120 x 32 Pixeln. Ab 3 zeigen sich die Lücken zwischen den Punkten.</translation>
    </message>
    <message>
        <source>Lists the devices that COM1 to COM4 stand for, the serial ports the system lists, and whether you may open each.</source>
        <translation>Listet die Geräte, für die COM1 bis COM4 stehen, die seriellen Ports, die das System führt, und ob Sie jeden öffnen dürfen.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Designs the 160-glyph, 6 x 8-dot font of a 120 x 32-dot serial graphic LCD. Without a command, pixelkiln starts its editor, with FILE loaded where one is given. A command works without a window and ends with the status 0 when it did all it was asked, 1 when it failed and 2 when it was called wrongly.</source>
        <translation>Entwirft die Schriftart aus 160 Glyphen zu 6 x 8 Punkten für ein serielles Grafik-LCD mit 120 x 32 Punkten. Ohne Befehl startet pixelkiln seinen Editor, mit FILE geladen, wo eine Datei angegeben ist. Ein Befehl arbeitet ohne Fenster und endet mit dem Status 0, wenn er alles Verlangte getan hat, 1, wenn er gescheitert ist, und 2, wenn er falsch aufgerufen wurde.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options of %1:</source>
        <translation>Optionen von %1:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>&quot;%1 --help&quot; says more.</source>
        <translation>&quot;%1 --help&quot; sagt mehr.</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: Warnung: %2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>%1 needs more arguments</source>
        <translation>%1 braucht weitere Argumente</translation>
    </message>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 nimmt kein Argument &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the editor opens one FILE, not %1</source>
        <translation>der Editor öffnet eine FILE, nicht %1</translation>
    </message>
    <message>
        <source>send needs either --pages or --preview</source>
        <translation>send braucht entweder --pages oder --preview</translation>
    </message>
    <message>
        <source>send needs --port</source>
        <translation>send braucht --port</translation>
    </message>
    <message>
        <source>--pages is a page pair from 0 to 8, not &quot;%1&quot;</source>
        <translation>--pages ist ein Seitenpaar von 0 bis 8, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--preview is glyph page 1 or 2, not &quot;%1&quot;</source>
        <translation>--preview ist die Glyphenseite 1 oder 2, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--baud is 2400 or 9600, not &quot;%1&quot;</source>
        <translation>--baud ist 2400 oder 9600, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--delay goes with --no-prompt</source>
        <translation>--delay gehört zu --no-prompt</translation>
    </message>
    <message>
        <source>--delay is a time in milliseconds from 0 to 600000, not &quot;%1&quot;</source>
        <translation>--delay ist eine Zeit in Millisekunden von 0 bis 600000, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 send: standard input is not a terminal, so nobody can press Enter when the display waits for its glyph data. Give --no-prompt to wait %2 ms there instead, or --no-prompt --delay MS.</source>
        <translation>%1 send: Die Standardeingabe ist kein Terminal, also kann niemand die Eingabetaste drücken, wenn das Display auf seine Glyphendaten wartet. Geben Sie --no-prompt an, um dort stattdessen %2 ms zu warten, oder --no-prompt --delay MS.</translation>
    </message>
    <message>
        <source>Sending %1 to %2 at %3 baud: glyph page 1 is stored as LCD page %4, glyph page 2 as LCD page %5, and the test text shows in font %6.</source>
        <translation>Sende %1 an %2 mit %3 Baud: Glyphenseite 1 wird als LCD-Seite %4 gespeichert, Glyphenseite 2 als LCD-Seite %5, und der Testtext erscheint in Schriftart %6.</translation>
    </message>
    <message>
        <source>Sending glyph page %1 of %2 to %3 at %4 baud as a preview; the display stores nothing.</source>
        <translation>Sende Glyphenseite %1 von %2 an %3 mit %4 Baud als Vorschau; das Display speichert nichts.</translation>
    </message>
    <message>
        <source>Sent %1 bytes.</source>
        <translation>%1 Bytes gesendet.</translation>
    </message>
    <message>
        <source>Stopped: the data of glyph page %1 was not sent, and the display still waits for it.</source>
        <translation>Abgebrochen: Die Daten der Glyphenseite %1 wurden nicht gesendet, und das Display wartet noch auf sie.</translation>
    </message>
    <message>
        <source>backlight is on or off, not &quot;%1&quot;</source>
        <translation>backlight ist on oder off, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>backlight needs --port</source>
        <translation>backlight braucht --port</translation>
    </message>
    <message>
        <source>render needs -o OUT.png</source>
        <translation>render braucht -o OUT.png</translation>
    </message>
    <message>
        <source>--scale is 1 to 32 pixels a dot, not &quot;%1&quot;</source>
        <translation>--scale ist 1 bis 32 Pixel je Punkt, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file; nothing was replaced.</source>
        <translation>%1 konnte nicht gespeichert werden: Es ist keine reguläre Datei; nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The system lists no serial port.</source>
        <translation>Das System führt keinen seriellen Port.</translation>
    </message>
    <message>
        <source>Serial ports the system lists:</source>
        <translation>Serielle Ports, die das System führt:</translation>
    </message>
    <message>
        <source>there is no such device node.</source>
        <translation>es gibt keinen solchen Geräteknoten.</translation>
    </message>
    <message>
        <source>in use by another program (process %1).</source>
        <translation>von einem anderen Programm belegt (Prozess %1).</translation>
    </message>
    <message>
        <source>in use by another program (%1, process %2).</source>
        <translation>von einem anderen Programm belegt (%1, Prozess %2).</translation>
    </message>
    <message>
        <source>you may not open it.</source>
        <translation>Sie dürfen ihn nicht öffnen.</translation>
    </message>
    <message>
        <source>you may open it.</source>
        <translation>Sie dürfen ihn öffnen.</translation>
    </message>
    <message>
        <source>whether you may open it shows only on opening.</source>
        <translation>ob Sie ihn öffnen dürfen, zeigt sich erst beim Öffnen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command</source>
        <translation>&quot;%1&quot; ist kein Befehl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command; did you mean %2?</source>
        <translation>&quot;%1&quot; ist kein Befehl; meinten Sie %2?</translation>
    </message>
    <message>
        <source>--to is %1, not &quot;%2&quot;</source>
        <translation>--to ist %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Writes OUT in FORMAT, %1, whatever its name.</source>
        <translation>Schreibt OUT im Format FORMAT, %1, wie auch immer es heißt.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>die Standardeingabe</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1</source>
        <translation>Konnte nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <translation>das Bild ließ sich nicht als PNG kodieren</translation>
    </message>
    <message>
        <source>--shift-y is a number of rows from -%1 to %1, not &quot;%2&quot;</source>
        <translation>--shift-y ist eine Zeilenzahl von -%1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>The code of a C table&apos;s first glyph, 0 to 255; otherwise 0 for a table of 128 or 256 glyphs, the first code its header gives, or 32.</source>
        <translation>Der Code des ersten Zeichens einer C-Tabelle, 0 bis 255; sonst 0 für eine Tabelle von 128 oder 256 Zeichen, der erste Code, den ihr Kopf nennt, oder 32.</translation>
    </message>
    <message>
        <source>--first is a code from 0 to 255, not &quot;%1&quot;</source>
        <translation>--first ist ein Code von 0 bis 255, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 --%2 takes no argument &quot;%3&quot;</source>
        <translation>%1 --%2 nimmt kein Argument &quot;%3&quot;</translation>
    </message>
    <message>
        <source>reads and writes</source>
        <translation>liest und schreibt</translation>
    </message>
    <message>
        <source>reads only</source>
        <translation>nur lesen</translation>
    </message>
    <message>
        <source>writes only</source>
        <translation>nur schreiben</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>no extension of its own</source>
        <translation>keine eigene Endung</translation>
    </message>
    <message>
        <source>--name is empty</source>
        <translation>--name ist leer</translation>
    </message>
    <message>
        <source>--name &quot;%1&quot; is no C identifier; the font is named %2
</source>
        <translation>--name &quot;%1&quot; ist kein C-Bezeichner; die Schrift heißt %2
</translation>
    </message>
    <message>
        <source>Names the font NAME inside OUT where its format names it (a C array), instead of after OUT&apos;s name. A NAME that is no C identifier is made one, and a note says so.</source>
        <translation>Benennt die Schrift in OUT mit NAME, wo ihr Format sie benennt (ein C-Array), statt nach dem Namen von OUT. Ein NAME, der kein C-Bezeichner ist, wird zu einem gemacht, und ein Hinweis sagt es.</translation>
    </message>
    <message>
        <source>Lists the formats, one a line, for scripts: the name, whether it is read and whether it is written (yes or no), and its extensions (- for none), separated by tabs. Takes no IN or OUT.</source>
        <translation>Listet die Formate, eines je Zeile, für Skripte: den Namen, ob es gelesen und ob es geschrieben wird (yes oder no) und seine Endungen (- für keine), durch Tabulatoren getrennt. Nimmt kein IN oder OUT.</translation>
    </message>
    <message>
        <source>Formats:</source>
        <translation>Formate:</translation>
    </message>
    <message>
        <source>--scale is a number of pixels from 1 to %1, not &quot;%2&quot;</source>
        <translation>--scale ist eine Zahl von Pixeln von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--scale is for a picture sheet; %1 has no pixels to scale
</source>
        <translation>--scale gilt für einen Bildbogen; %1 hat keine Pixel, die sich skalieren ließen
</translation>
    </message>
    <message>
        <source>Draws each dot of a picture sheet as N x N pixels, from 1 (the default) to %1.</source>
        <translation>Zeichnet jeden Punkt eines Bildbogens als N x N Pixel, von 1 (Vorgabe) bis %1.</translation>
    </message>
    <message>
        <source>render writes a picture named .%1, not &quot;%2&quot;</source>
        <translation>render schreibt ein Bild mit dem Namen .%1, nicht „%2“</translation>
    </message>
    <message>
        <source>The picture to write, in the format its name says: .png (also for a name without an extension), .bmp, .ppm, or .pbm in black and white; - writes a PNG to standard output.</source>
        <translation>Das zu schreibende Bild, im Format, das sein Name nennt: .png (auch für einen Namen ohne Endung), .bmp, .ppm oder .pbm in Schwarz-Weiß; - schreibt ein PNG auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>send takes --pages or --preview, not both: a full download or a preview of one page</source>
        <translation>send nimmt --pages oder --preview, nicht beides: einen vollständigen Download oder die Vorschau einer Seite</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <source>The device that COM1 to COM4 stand for, in place of the ports the system lists; they win over the settings file.</source>
        <translation>Das Gerät, für das COM1 bis COM4 stehen, an Stelle der Anschlüsse, die das System nennt; sie gehen der Einstellungsdatei vor.</translation>
    </message>
    <message>
        <source>The language of the messages: English, or German (de).</source>
        <translation>Die Sprache der Meldungen: Englisch oder Deutsch (de).</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Siehe auch:</translation>
    </message>
    <message>
        <source>A virtual display on a pseudo-terminal, to try a font, send and the download window without the hardware.</source>
        <translation>Ein virtuelles Display an einem Pseudo-Terminal, um eine Schriftart, send und das Download-Fenster ohne die Hardware zu erproben.</translation>
    </message>
    <message>
        <source>convert --font takes OUT alone, not &quot;%1&quot;</source>
        <translation>convert --font nimmt nur OUT, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--size, --hinting, --threshold, --bold, --shift-x and --codes are for fonts read through FreeType; %1 was read by pixelkiln&apos;s own reader, without them.</source>
        <translation>--size, --hinting, --threshold, --bold, --shift-x und --codes gelten für Schriften, die über FreeType gelesen werden; %1 wurde von pixelkilns eigenem Leser gelesen, ohne sie.</translation>
    </message>
    <message>
        <source>Converts a font file: IN in any format pixelkiln reads (%1), told by its content, or else any font that FreeType reads (TrueType, OpenType, Type 1, WOFF, PCF, BDF, OTB and more), or the installed font that --font names; OUT as its name says (%2; else pixelkiln&apos;s own), or as --to says. OUT is replaced only when the whole font was written. An IN or OUT of - is standard input or output. The font options are --size, --hinting, --threshold, --bold, --shift-x, --shift-y and --codes.</source>
        <translation>Wandelt eine Schriftdatei um: IN in jedem Format, das pixelkiln liest (%1), erkannt an ihrem Inhalt, sonst jede Schrift, die FreeType liest (TrueType, OpenType, Type 1, WOFF, PCF, BDF, OTB und mehr), oder die installierte Schrift, die --font nennt; OUT, wie sein Name sagt (%2; sonst pixelkilns eigenes), oder wie --to sagt. OUT wird erst ersetzt, wenn die ganze Schriftart geschrieben ist. Ein IN oder OUT von - ist die Standardeingabe oder -ausgabe. Die Schriftoptionen sind --size, --hinting, --threshold, --bold, --shift-x, --shift-y und --codes.</translation>
    </message>
    <message>
        <source>Reads the installed font of the family, and the style where one is given (&quot;DejaVu Sans Mono&quot;, &quot;Terminus:bold&quot;), through fontconfig and FreeType, in place of IN. A family that is not installed is an error, not the nearest match; pixelkiln fonts lists those that are.</source>
        <translation>Liest statt IN die installierte Schrift der Familie, und des Stils, wo einer angegeben ist (&quot;DejaVu Sans Mono&quot;, &quot;Terminus:bold&quot;), über fontconfig und FreeType. Eine Familie, die nicht installiert ist, ist ein Fehler, nicht der nächste Treffer; pixelkiln fonts listet die installierten auf.</translation>
    </message>
    <message>
        <source>Moves the font N rows down, up where N is negative: a BDF font, or one read through FreeType (-3 to 3), from the split chosen around its baseline, so that the rows the split left out can come back, any other after reading IN. Dots moved out of the cell are lost.</source>
        <translation>Verschiebt die Schrift um N Zeilen nach unten, bei negativem N nach oben: eine BDF-Schrift oder eine über FreeType gelesene (-3 bis 3) von der um ihre Grundlinie gewählten Aufteilung aus, sodass die Zeilen zurückkommen können, die diese Aufteilung ausließ, jede andere nach dem Lesen von IN. Aus der Zelle geschobene Punkte gehen verloren.</translation>
    </message>
    <message>
        <source>The pixel size a font read through FreeType is rendered at, 1 to %1, one of a bitmap font&apos;s sizes; fit (the default) takes the largest at which its capitals, digits and descenders fit the 8 rows and its printable ASCII the 6 columns, or where none does, the one that loses the fewest dots.</source>
        <translation>Die Pixelgröße, in der eine über FreeType gelesene Schrift gerastert wird, 1 bis %1, bei einer Bitmap-Schrift eine ihrer Größen; fit (die Vorgabe) nimmt die größte, bei der ihre Großbuchstaben, Ziffern und Unterlängen in die 8 Zeilen und ihr druckbares ASCII in die 6 Spalten passen, oder, wo keine passt, die, die am wenigsten Punkte verliert.</translation>
    </message>
    <message>
        <source>How an outline is fitted to the dots: mono (the default), the font&apos;s hinting for monochrome; normal, its hinting for grey, rendered monochrome as otf2bdf does; auto, FreeType&apos;s autohinter; none.</source>
        <translation>Wie ein Umriss an die Punkte angepasst wird: mono (die Vorgabe), das Hinting der Schrift für einfarbige Ausgabe; normal, ihr Hinting für Graustufen, einfarbig gerastert, wie otf2bdf es tut; auto, der Autohinter von FreeType; none, keines.</translation>
    </message>
    <message>
        <source>Renders in grey and sets the dots covered at least PERCENT (1 to 100), instead of rendering monochrome.</source>
        <translation>Rastert in Graustufen statt einfarbig und setzt die Punkte, die zu mindestens PERCENT (1 bis 100) bedeckt sind.</translation>
    </message>
    <message>
        <source>Makes every glyph one dot bolder, each dot also setting the one right of it, for a font that comes out too thin.</source>
        <translation>Macht jede Glyphe einen Punkt fetter, indem jeder Punkt auch den rechts daneben setzt, für eine Schrift, die zu dünn ausfällt.</translation>
    </message>
    <message>
        <source>--shift-y is a number of rows from -%1 to %1 for a font read through FreeType, not %2</source>
        <translation>--shift-y ist für eine über FreeType gelesene Schrift eine Zeilenzahl von -%1 bis %1, nicht %2</translation>
    </message>
    <message>
        <source>--size is fit or a number of pixels from 1 to %1, not &quot;%2&quot;</source>
        <translation>--size ist fit oder eine Pixelzahl von 1 bis %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--hinting is mono, normal, auto or none, not &quot;%1&quot;</source>
        <translation>--hinting ist mono, normal, auto oder none, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--threshold is a percentage from 1 to 100, not &quot;%1&quot;</source>
        <translation>--threshold ist ein Prozentsatz von 1 bis 100, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--shift-x is a number of columns from -%1 to %1, not &quot;%2&quot;</source>
        <translation>--shift-x ist eine Spaltenzahl von -%1 bis %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--codes is a list of codes and ranges from 32 to 191, such as 32-126,160-191, not &quot;%1&quot;</source>
        <translation>--codes ist eine Liste von Codes und Bereichen von 32 bis 191, etwa 32-126,160-191, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No fonts are installed.</source>
        <translation>Es sind keine Schriften installiert.</translation>
    </message>
    <message>
        <source>No installed font matches &quot;%1&quot;.</source>
        <translation>Keine installierte Schrift passt zu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--bdf-encoding is for a BDF font; %1 names its glyphs by their codes
</source>
        <translation>--bdf-encoding gilt für eine BDF-Schrift; %1 benennt seine Glyphen nach ihren Codes
</translation>
    </message>
    <message>
        <source>--bdf-encoding is codes or unicode, not &quot;%1&quot;</source>
        <translation>--bdf-encoding ist codes oder unicode, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What a BDF font&apos;s ENCODING of a glyph is: codes (the default), the display&apos;s code, with the ISO 8859-1 registry; or unicode, the character the code stands for in the character set, with the ISO 10646 registry, so that other programs see an &quot;ä&quot; as &quot;ä&quot;.</source>
        <translation>Was das ENCODING einer Glyphe in einer BDF-Schrift ist: codes (die Vorgabe), der Code des Displays, mit der Registry ISO 8859-1; oder unicode, das Zeichen, für das der Code im Zeichensatz steht, mit der Registry ISO 10646, damit andere Programme ein „ä“ als „ä“ sehen.</translation>
    </message>
    <message>
        <source>The page pair K, 0 to 8, whose font shows the text: font 4K, as a full download to page pair K stores it; 0 by default.</source>
        <translation>Das Seitenpaar K, 0 bis 8, in dessen Schrift der Text erscheint: Schrift 4K, wie sie ein vollständiges Herunterladen auf Seitenpaar K speichert; als Vorgabe 0.</translation>
    </message>
    <message>
        <source>What codes 128 to 191 stand for: latin1, cp437, cp1252 or the file of your own set; by default the set chosen in the editor&apos;s Character Set window, else latin1.</source>
        <translation>Wofür die Codes 128 bis 191 stehen: latin1, cp437, cp1252 oder die Datei Ihres eigenen Zeichensatzes; als Vorgabe der im Fenster „Zeichensatz“ des Editors gewählte, sonst latin1.</translation>
    </message>
    <message>
        <source>Lets text past the screen&apos;s 80 cells go on in the first cell, over what is there; without it such text is refused.</source>
        <translation>Lässt Text über die 80 Zellen des Bildschirms hinaus in der ersten Zelle weiterlaufen, über dem, was dort steht; ohne diese Option wird solcher Text abgelehnt.</translation>
    </message>
    <message>
        <source>the text on standard input is larger than 1 MiB</source>
        <translation>der Text auf der Standardeingabe ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>the text on standard input is not UTF-8</source>
        <translation>der Text auf der Standardeingabe ist kein UTF-8</translation>
    </message>
    <message>
        <source>%1; --wrap lets it go on in the first cell</source>
        <translation>%1; mit --wrap läuft er in der ersten Zelle weiter</translation>
    </message>
    <message>
        <source>the font and the text cannot both come from standard input</source>
        <translation>Schrift und Text können nicht beide von der Standardeingabe kommen</translation>
    </message>
    <message>
        <source>The text to show in place of the test text, - to read it from standard input: its characters in the codes of the character set, a line break filling the rest of its line with blanks. The blank that goes before it takes the first cell.</source>
        <translation>Der anstelle des Testtexts anzuzeigende Text, - liest ihn von der Standardeingabe: seine Zeichen in den Codes des Zeichensatzes, ein Zeilenumbruch füllt den Rest seiner Zeile mit Leerzeichen. Das Leerzeichen davor nimmt die erste Zelle ein.</translation>
    </message>
    <message>
        <source>show needs --port</source>
        <translation>show braucht --port</translation>
    </message>
    <message>
        <source>Showing the text on %1 at %2 baud in font %3, from page pair %4.</source>
        <translation>Der Text wird auf %1 mit %2 Baud in Schrift %3 gezeigt, aus Seitenpaar %4.</translation>
    </message>
    <message>
        <source>Clears the display and shows TEXT (- reads it from standard input) in the font of a page pair stored there, from the second cell; a line break fills the rest of its line with blanks.</source>
        <translation>Löscht das Display und zeigt TEXT (- liest ihn von der Standardeingabe) in der Schrift eines dort gespeicherten Seitenpaars, ab der zweiten Zelle; ein Zeilenumbruch füllt den Rest seiner Zeile mit Leerzeichen.</translation>
    </message>
    <message>
        <source>Shows errors only.</source>
        <translation>Zeigt nur Fehler.</translation>
    </message>
    <message>
        <source>--charset is for --bdf-encoding unicode and for fonts read through FreeType; %1 was read by pixelkiln&apos;s own reader, without it.</source>
        <translation>--charset gilt für --bdf-encoding unicode und für Schriftarten, die FreeType liest; %1 wurde von pixelkilns eigenem Leser gelesen, ohne es.</translation>
    </message>
    <message>
        <source>The settings file: COM1=/dev/ttyUSB4 and so on under [ports], as the variables above; the last export&apos;s folder, format and scale under [export]; enabled=false under [recovery] turns the safety net off.</source>
        <translation>Die Einstellungsdatei: COM1=/dev/ttyUSB4 usw. unter [ports], wie die Variablen oben; Ordner, Format und Maßstab des letzten Exports unter [export]; enabled=false unter [recovery] schaltet das Sicherheitsnetz ab.</translation>
    </message>
    <message>
        <source>The safety net, where XDG_DATA_HOME is ~/.local/share unless set: font.pkf, the editor&apos;s font as it was last changed, and under replaced/ the files that were replaced, each with a note of its path and time.</source>
        <translation>Das Sicherheitsnetz, wobei XDG_DATA_HOME ohne eigenen Wert ~/.local/share ist: font.pkf, die Schrift des Editors in ihrer letzten Änderung, und unter replaced/ die ersetzten Dateien, jede mit einer Notiz ihres Pfads und ihrer Zeit.</translation>
    </message>
    <message>
        <source>--restore takes no option &quot;%1&quot;</source>
        <translation>--restore nimmt keine Option „%1“</translation>
    </message>
    <message>
        <source>--restore N opens no FILE &quot;%1&quot;</source>
        <translation>--restore N öffnet keine FILE „%1“</translation>
    </message>
    <message>
        <source>There is no entry %1: nothing has been kept to restore.</source>
        <translation>Es gibt keinen Eintrag %1: Es wurde nichts zum Wiederherstellen aufbewahrt.</translation>
    </message>
    <message>
        <source>There is no entry %1: pixelkiln --restore lists %2.</source>
        <translation>Es gibt keinen Eintrag %1: pixelkiln --restore listet %2 auf.</translation>
    </message>
    <message>
        <source>--restore takes N and FILE, not &quot;%1&quot;</source>
        <translation>--restore nimmt N und FILE, nicht „%1“</translation>
    </message>
    <message>
        <source>Nothing has been kept to restore in %1.</source>
        <translation>In %1 wurde nichts zum Wiederherstellen aufbewahrt.</translation>
    </message>
    <message>
        <source>--restore N needs FILE without a window</source>
        <translation>--restore N braucht ohne Fenster eine FILE</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>How each format is read, placed in the cell and written: %1.</source>
        <translation>Wie jedes Format gelesen, in die Zelle gesetzt und geschrieben wird: %1.</translation>
    </message>
    <message>
        <source>--layout, --first, --skip, --array and --define are for C sources; %1 was read through FreeType, without them.</source>
        <translation>--layout, --first, --skip, --array und --define gelten für C-Quellen; %1 wurde über FreeType gelesen, ohne sie.</translation>
    </message>
    <message>
        <source>How a C table&apos;s glyphs are laid out, where its declaration or header does not say: rows-msb or rows-lsb, a byte a row with its left column the highest bit or bit 0; columns1 to columns8, that many bytes a glyph, a byte a column with bit 0 the top row (of more than 6 columns, 6 are kept). Guessed and told otherwise.</source>
        <translation>Wie die Zeichen einer C-Tabelle angeordnet sind, wo ihre Deklaration oder ihr Kopf es nicht sagt: rows-msb oder rows-lsb, ein Byte je Zeile mit dem höchsten Bit oder Bit 0 als linker Spalte; columns1 bis columns8, so viele Bytes je Zeichen, ein Byte je Spalte mit Bit 0 als oberster Zeile (von mehr als 6 Spalten bleiben 6). Sonst geschätzt und gemeldet.</translation>
    </message>
    <message>
        <source>Passes over the first BYTES values of a C table, a header that pixelkiln does not know, before its glyphs.</source>
        <translation>Überspringt die ersten BYTES Werte einer C-Tabelle vor ihren Zeichen, einen Kopf, den pixelkiln nicht kennt.</translation>
    </message>
    <message>
        <source>Reads the font of the C array of this name, of a file that holds several; otherwise the first, and a note names the others.</source>
        <translation>Liest aus einer Datei mit mehreren Schriften die des C-Arrays dieses Namens; sonst die erste, und ein Hinweis nennt die anderen.</translation>
    </message>
    <message>
        <source>--layout is rows-msb, rows-lsb or columns1 to columns8, not &quot;%1&quot;</source>
        <translation>--layout ist rows-msb, rows-lsb oder columns1 bis columns8, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--array is the C name of an array, not &quot;%1&quot;</source>
        <translation>--array ist der C-Name eines Arrays, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--skip is a number of values from 0 to %1, not &quot;%2&quot;</source>
        <translation>--skip ist eine Anzahl von Werten von 0 bis %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Lists what the safety net kept, numbered from 1 and newest first: the font of each editor, running or of an earlier run, the font before a Clear, a Load or an import, and the last %1 files that Save, convert, render or --restore replaced, with their times. With N, opens entry N in the editor; with N and FILE, writes it to FILE as it was kept, and what FILE held becomes entry 1. --porcelain lists each entry by an id that stays, which N may be.</source>
        <translation>Listet, was das Sicherheitsnetz aufbewahrt hat, von 1 an nummeriert und das Neueste zuerst: die Schrift jedes Editors, laufend oder aus einem früheren Lauf, die Schrift vor einem Leeren, Laden oder Import, und die letzten %1 Dateien, die Speichern, convert, render oder --restore ersetzt haben, mit ihren Zeiten. Mit N öffnet es Eintrag N im Editor; mit N und DATEI schreibt es ihn so in DATEI, wie er aufbewahrt wurde, und was DATEI enthielt, wird Eintrag 1. --porcelain listet jeden Eintrag mit einer bleibenden Kennung, die für N stehen kann.</translation>
    </message>
    <message>
        <source>--restore takes the number or the id of an entry, not &quot;%1&quot;</source>
        <translation>--restore nimmt die Nummer oder die Kennung eines Eintrags, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--restore --porcelain takes nothing after it, not &quot;%1&quot;</source>
        <translation>--restore --porcelain nimmt nichts danach, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Wrote %1 (%2, kept %3) to %4.</source>
        <translation>%1 (%2, aufbewahrt %3) nach %4 geschrieben.</translation>
    </message>
    <message>
        <source>Moves a font read through FreeType N columns right, left where N is negative, -%1 to %1, after it was placed by its bearings (and centred, for a narrow outline font).</source>
        <translation>Verschiebt eine über FreeType gelesene Schrift um N Spalten nach rechts, bei negativem N nach links, -%1 bis %1, nachdem sie nach ihren Vorbreiten gesetzt (und, bei einer schmalen Outline-Schrift, zentriert) wurde.</translation>
    </message>
    <message>
        <source>The codes a font read through FreeType fills, as codes and ranges from 32 to 191 (by default every code whose character the character set names: 32-126,160-191 in Latin-1, and 127, which takes the font&apos;s glyph of DEL where it has one); a code the set names no character for (128 to 159 in Latin-1) is left as it is, as is every code the font has no character for.</source>
        <translation>Die Codes, die eine über FreeType gelesene Schrift füllt, als Codes und Bereiche von 32 bis 191 (als Vorgabe jeder Code, dessen Zeichen der Zeichensatz nennt: 32-126,160-191 in Latin-1, und 127, der die Glyphe der Schrift für DEL erhält, wo sie eine hat); ein Code, für den der Zeichensatz kein Zeichen nennt (128 bis 159 in Latin-1), bleibt, wie er ist, ebenso jeder Code, für den die Schrift kein Zeichen hat.</translation>
    </message>
    <message>
        <source>Lists the installed fonts that match PATTERN, a fontconfig pattern (&quot;DejaVu Sans&quot;, &quot;Terminus:bold&quot;, &quot;:spacing=mono&quot;; all where none is given), one a line: family, style, file, outline or bitmap with its pixel sizes, and the sizes at which a bitmap font fits the 6 x 8 cell whole (&quot;fits 7,8&quot;, else &quot;-&quot;), separated by tabs. The bitmap fonts of the X11 font folders are listed even where fontconfig rejects them. convert --font reads them.</source>
        <translation>Listet die installierten Schriften, die auf MUSTER passen, ein fontconfig-Muster (&quot;DejaVu Sans&quot;, &quot;Terminus:bold&quot;, &quot;:spacing=mono&quot;; alle, wo keines angegeben ist), eine je Zeile: Familie, Stil, Datei, outline oder bitmap mit ihren Pixelgrößen, und die Größen, in denen eine Bitmap-Schrift ganz in die 6 x 8-Zelle passt (&quot;fits 7,8&quot;, sonst &quot;-&quot;), durch Tabulatoren getrennt. Die Bitmap-Schriften der X11-Schriftordner werden auch gelistet, wo fontconfig sie ablehnt. convert --font liest sie.</translation>
    </message>
    <message>
        <source>%1 is empty and ignored, as if it were not set.</source>
        <translation>%1 ist leer und wird übergangen, als wäre es nicht gesetzt.</translation>
    </message>
    <message>
        <source>%1 is more than one file, and cannot go to standard output; give OUT a file name</source>
        <translation>%1 besteht aus mehr als einer Datei und kann nicht auf die Standardausgabe gehen; geben Sie für OUT einen Dateinamen an</translation>
    </message>
    <message>
        <source>What codes 128 to 191 stand for: latin1, cp437, cp1252 or the file of your own set; by default the set chosen in the editor, else latin1. It chooses the characters that a font read through FreeType puts in those codes, the characters a BDF written with --bdf-encoding unicode names, and those an embedded-graphics font maps.</source>
        <translation>Wofür die Codes 128 bis 191 stehen: latin1, cp437, cp1252 oder die Datei Ihres eigenen Zeichensatzes; als Vorgabe der im Editor gewählte Zeichensatz, sonst latin1. Er bestimmt die Zeichen, die eine über FreeType gelesene Schrift in diese Codes setzt, die Zeichen, die eine mit --bdf-encoding unicode geschriebene BDF-Schrift nennt, und die, denen eine embedded-graphics-Schrift ihre Zeichen zuordnet.</translation>
    </message>
    <message>
        <source>codes %1 stand for no character of the character set; their glyphs were left out of the module.</source>
        <translation>die Codes %1 stehen für kein Zeichen des Zeichensatzes; ihre Zeichen wurden im Modul weggelassen.</translation>
    </message>
    <message>
        <source>Which bitmap fonts &quot;pixelkiln fonts&quot; found to fit the cell whole, where XDG_CACHE_HOME is ~/.cache unless set; a font whose file changes is judged again, and the file may be removed at any time.</source>
        <translation>Welche Bitmap-Schriften &quot;pixelkiln fonts&quot; ganz in die Zelle passend fand, wobei XDG_CACHE_HOME ~/.cache ist, wenn nicht gesetzt; eine Schrift, deren Datei sich ändert, wird neu beurteilt, und die Datei darf jederzeit gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1: cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY names a display. What works without one: %2.</source>
        <translation>%1: kann kein Fenster öffnen: weder DISPLAY noch WAYLAND_DISPLAY nennt eine Anzeige. Ohne eine geht nur: %2.</translation>
    </message>
</context>
<context>
    <name>FontExport</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Export Font</source>
        <translation>Schrift exportieren</translation>
    </message>
</context>
<context>
    <name>FontFiles</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>eine Schleife symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>eine symbolische Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>%1 is not a font file that pixelkiln reads (%2) nor one that FreeType reads, or it is cut short</source>
        <translation>%1 ist weder eine Schriftdatei, die pixelkiln liest (%2), noch eine, die FreeType liest, oder sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file (it is %2); nothing was replaced.</source>
        <translation>%1 konnte nicht gespeichert werden: Es ist keine reguläre Datei, sondern %2; nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy in %1: %2</source>
        <translation>In %1 konnte keine Kopie aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 held %2 bytes, more than the %3 that the safety net keeps; it was replaced without a copy.</source>
        <translation>%1 enthielt %2 Bytes, mehr als die %3, die das Sicherheitsnetz aufbewahrt; die Datei wurde ohne Kopie ersetzt.</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1: %2</source>
        <translation>Konnte keine Kopie von %1 aufbewahren: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2)</source>
        <translation>%1 ist keine reguläre Datei, sondern %2</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>%1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds %2 of the %3 glyph lines</source>
        <translation>%1 enthält nur %2 der %3 Zeichenzeilen</translation>
    </message>
    <message>
        <source>%1; the font was not changed.</source>
        <translation>%1; die Schriftart bleibt unverändert.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es gibt keine solche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file (it is %1)</source>
        <translation>sie ist keine reguläre Datei (sie ist %1)</translation>
    </message>
</context>
<context>
    <name>FontImportSource</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>FontImporter</name>
    <message>
        <source>FreeType cannot open it</source>
        <translation>FreeType kann sie nicht öffnen</translation>
    </message>
    <message>
        <source>Could not import %1: %2.</source>
        <translation>%1 konnte nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a font file that FreeType reads, or it is cut short.</source>
        <translation>%1 ist keine Schriftdatei, die FreeType liest, oder sie ist abgeschnitten.</translation>
    </message>
    <message>
        <source>Could not import %1: FreeType cannot read it (error 0x%2); it may be damaged or cut short.</source>
        <translation>%1 konnte nicht importiert werden: FreeType kann sie nicht lesen (Fehler 0x%2); sie ist vielleicht beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <source>Could not import %1: it has no Unicode character map, so its characters cannot be found by their codes.</source>
        <translation>%1 konnte nicht importiert werden: Sie hat keine Unicode-Zeichentabelle, daher sind ihre Zeichen nicht über ihre Codes zu finden.</translation>
    </message>
    <message>
        <source>Could not import %1: it holds no face %2.</source>
        <translation>%1 konnte nicht importiert werden: Sie enthält keinen Schriftschnitt %2.</translation>
    </message>
    <message>
        <source>Could not import %1: it is a bitmap font of %2 pixels, not %3.</source>
        <translation>%1 konnte nicht importiert werden: Sie ist eine Bitmap-Schrift von %2 Pixeln, nicht %3.</translation>
    </message>
    <message>
        <source>Could not import %1: FreeType cannot render its glyphs at any size; it may be damaged or cut short.</source>
        <translation>%1 konnte nicht importiert werden: FreeType kann ihre Glyphen in keiner Größe rastern; sie ist vielleicht beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <source>Could not import %1: the glyph of U+%2 cannot be rendered; the font may be damaged or cut short.</source>
        <translation>%1 konnte nicht importiert werden: Die Glyphe von U+%2 lässt sich nicht rastern; die Schrift ist vielleicht beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <source>Could not import %1: it cannot be set to %2 pixels.</source>
        <translation>%1 konnte nicht importiert werden: Sie lässt sich nicht auf %2 Pixel setzen.</translation>
    </message>
    <message>
        <source>%1 fits the cell at %2 pixels, the size chosen.</source>
        <translation>%1 passt bei %2 Pixeln in die Zelle, der gewählten Größe.</translation>
    </message>
    <message>
        <source>%1 fits the cell whole at no size; at %2 pixels, the size chosen, its capitals, digits, descenders and printable ASCII lose the fewest dots (%3).</source>
        <translation>%1 passt in keiner Größe ganz in die Zelle; bei %2 Pixeln, der gewählten Größe, verlieren ihre Großbuchstaben, Ziffern, Unterlängen und ihr druckbares ASCII die wenigsten Punkte (%3).</translation>
    </message>
    <message>
        <source>%1 has no character for code %2, which was left as it was.</source>
        <translation>%1 hat kein Zeichen für Code %2, der blieb, wie er war.</translation>
    </message>
    <message>
        <source>%1 has no characters for codes %2, which were left as they were.</source>
        <translation>%1 hat keine Zeichen für die Codes %2, die blieben, wie sie waren.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no font family.</source>
        <translation>&quot;%1&quot; nennt keine Schriftfamilie.</translation>
    </message>
    <message>
        <source>No installed font is of the family &quot;%1&quot;; &quot;pixelkiln fonts&quot; lists those that are.</source>
        <translation>Keine installierte Schrift gehört zur Familie &quot;%1&quot;; &quot;pixelkiln fonts&quot; listet die installierten auf.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Could not import %1: it has none of the characters of the codes asked for (%2).</source>
        <translation>%1 konnte nicht importiert werden: sie hat keines der Zeichen der verlangten Codes (%2).</translation>
    </message>
    <message>
        <source>The family &quot;%1&quot; has no style &quot;%2&quot;; its styles are %3.</source>
        <translation>Die Familie &quot;%1&quot; hat keinen Stil &quot;%2&quot;; ihre Stile sind %3.</translation>
    </message>
    <message>
        <source>Could not import %1: it is cut short (its table &quot;%2&quot; ends past the end of the file).</source>
        <translation>Konnte %1 nicht importieren: die Datei ist abgeschnitten (ihre Tabelle &quot;%2&quot; endet hinter dem Ende der Datei).</translation>
    </message>
    <message>
        <source>At %1 pixels, glyphs of %2 read poorly on the display (%3).</source>
        <translation>Bei %1 Pixeln sind Glyphen von %2 auf dem Display schlecht lesbar (%3).</translation>
    </message>
    <message>
        <source>merged: %1</source>
        <translation>verschmolzen: %1</translation>
    </message>
    <message>
        <source>alike: %1</source>
        <translation>gleich: %1</translation>
    </message>
</context>
<context>
    <name>FormatMessages</name>
    <message>
        <source>a /* comment begins here and is never closed</source>
        <translation>ein /*-Kommentar beginnt hier und wird nie geschlossen</translation>
    </message>
    <message>
        <source>a character literal is not closed on its line</source>
        <translation>ein Zeichenliteral wird in seiner Zeile nicht geschlossen</translation>
    </message>
    <message>
        <source>a string literal is not closed on its line</source>
        <translation>ein Zeichenkettenliteral wird in seiner Zeile nicht geschlossen</translation>
    </message>
    <message>
        <source>the file ends before the #endif of this %1</source>
        <translation>die Datei endet vor dem #endif dieses %1</translation>
    </message>
    <message>
        <source>%1 comes after the #else of line %2</source>
        <translation>%1 folgt auf das #else aus Zeile %2</translation>
    </message>
    <message>
        <source>%1 has no open #if before it</source>
        <translation>vor %1 ist kein #if offen</translation>
    </message>
    <message>
        <source>%1 is followed by no integer expression that pixelkiln can work out</source>
        <translation>auf %1 folgt kein ganzzahliger Ausdruck, den pixelkiln auswerten kann</translation>
    </message>
    <message>
        <source>%1 is followed by no macro name</source>
        <translation>auf %1 folgt kein Makroname</translation>
    </message>
    <message>
        <source>%1 divides by zero</source>
        <translation>%1 teilt durch null</translation>
    </message>
    <message>
        <source>no array of column bytes</source>
        <translation>kein Feld von Spaltenbytes</translation>
    </message>
    <message>
        <source>%1 is more than a column byte holds (0 to 255)</source>
        <translation>%1 ist mehr, als ein Spaltenbyte fasst (0 bis 255)</translation>
    </message>
    <message>
        <source>%1 is negative, but a column byte is 0 to 255</source>
        <translation>%1 ist negativ, ein Spaltenbyte aber 0 bis 255</translation>
    </message>
    <message>
        <source>a bitmap row is not hexadecimal, or too short for the glyph&apos;s width</source>
        <translation>eine Bitmap-Zeile ist nicht hexadezimal oder zu kurz für die Breite des Zeichens</translation>
    </message>
    <message>
        <source>the bitmap has %1 rows where its BBX says %2</source>
        <translation>die Bitmap hat %1 Zeilen, ihre BBX nennt %2</translation>
    </message>
    <message>
        <source>a glyph ends without ENDCHAR</source>
        <translation>ein Zeichen endet ohne ENDCHAR</translation>
    </message>
    <message>
        <source>the file ends without ENDFONT</source>
        <translation>die Datei endet ohne ENDFONT</translation>
    </message>
    <message>
        <source>%1 is more than a font can hold here (at most %2)</source>
        <translation>%1 ist mehr, als eine Schrift hier fassen kann (höchstens %2)</translation>
    </message>
    <message>
        <source>the font has no glyph with a code from 32 to 191</source>
        <translation>die Schrift hat kein Zeichen mit einem Code von 32 bis 191</translation>
    </message>
    <message>
        <source>a %1 line is missing, out of place or incomplete</source>
        <translation>eine %1-Zeile fehlt, steht an falscher Stelle oder ist unvollständig</translation>
    </message>
    <message>
        <source>the file cannot be read as a font</source>
        <translation>die Datei lässt sich nicht als Schrift lesen</translation>
    </message>
    <message>
        <source>1 glyph of %1 had dots outside the 6 x 8 cell, which were left out: code %2.</source>
        <translation>1 Zeichen aus %1 hatte Punkte außerhalb der 6 × 8-Zelle, die weggelassen wurden: Code %2.</translation>
    </message>
    <message>
        <source>%1 glyphs of %2 had dots outside the 6 x 8 cell, which were left out: codes %3.</source>
        <translation>%1 Zeichen aus %2 hatten Punkte außerhalb der 6 × 8-Zelle, die weggelassen wurden: Codes %3.</translation>
    </message>
    <message>
        <source>%1 is not a font file that pixelkiln reads (%2)</source>
        <translation>%1 ist keine Schriftartdatei, die pixelkiln liest (%2)</translation>
    </message>
    <message>
        <source>pixelkiln does not write %1 files</source>
        <translation>pixelkiln schreibt keine %1-Dateien</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 ends without ENDFONT; its glyphs up to the last complete one were read.</source>
        <translation>%1 endet ohne ENDFONT; seine Zeichen bis zum letzten vollständigen wurden gelesen.</translation>
    </message>
    <message>
        <source>libpng passed over what it could not use in %1: %2.</source>
        <translation>libpng hat in %1 übergangen, was es nicht verwenden konnte: %2.</translation>
    </message>
    <message>
        <source>%1 is %2 rows high, more than the 8 of the cell: it keeps %3 rows above the baseline and %4 below, the split that loses the fewest dots of the glyphs of codes 33 to 126 (dots lost: %5).</source>
        <translation>%1 ist %2 Zeilen hoch, mehr als die 8 der Zelle: Es bleiben %3 Zeilen über der Grundlinie und %4 darunter, die Aufteilung, die am wenigsten Punkte der Zeichen mit den Codes 33 bis 126 verliert (verlorene Punkte: %5).</translation>
    </message>
    <message>
        <source>the array holds %1 values, which are no whole number of glyphs of %2 bytes, at most 256 of them</source>
        <translation>das Array enthält %1 Werte, keine ganze Zahl von Zeichen zu je %2 Bytes, höchstens 256 davon</translation>
    </message>
    <message>
        <source>the array holds %1 values, 8 a glyph, which may be rows or columns; give --layout rows-msb, rows-lsb or columns8 on the command line, or declare the array with its glyphs&apos; bytes ([96][8])</source>
        <translation>das Array enthält %1 Werte, 8 je Zeichen, die Zeilen oder Spalten sein können; geben Sie auf der Kommandozeile --layout rows-msb, rows-lsb oder columns8 an, oder deklarieren Sie das Array mit den Bytes seiner Zeichen ([96][8])</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The table has no glyph for code %1, which was left blank.</source>
        <translation>Die Tabelle hat kein Zeichen für Code %1, der leer blieb.</translation>
    </message>
    <message>
        <source>The table has no glyphs for codes %1, which were left blank.</source>
        <translation>Die Tabelle hat keine Zeichen für die Codes %1, die leer blieben.</translation>
    </message>
    <message>
        <source>%1 was read as %2 glyphs of %3 columns from code %4; on the command line, --layout and --first read it otherwise.</source>
        <translation>%1 wurde als %2 Zeichen zu %3 Spalten ab Code %4 gelesen; auf der Kommandozeile lesen --layout und --first es anders.</translation>
    </message>
    <message>
        <source>%1 was read as %2 glyphs of %3 rows from code %4; on the command line, --layout and --first read it otherwise.</source>
        <translation>%1 wurde als %2 Zeichen zu %3 Zeilen ab Code %4 gelesen; auf der Kommandozeile lesen --layout und --first es anders.</translation>
    </message>
    <message>
        <source>The rows of %1 were read with bit 0 as the left column, as its glyphs suggest; on the command line, --layout rows-msb reads them the other way.</source>
        <translation>Die Zeilen von %1 wurden mit Bit 0 als linker Spalte gelesen, wie es seine Zeichen nahelegen; auf der Kommandozeile liest --layout rows-msb sie andersherum.</translation>
    </message>
    <message>
        <source>The rows of %1 were read with the highest bit as the left column, as its glyphs suggest; on the command line, --layout rows-lsb reads them the other way.</source>
        <translation>Die Zeilen von %1 wurden mit dem höchsten Bit als linker Spalte gelesen, wie es seine Zeichen nahelegen; auf der Kommandozeile liest --layout rows-lsb sie andersherum.</translation>
    </message>
    <message>
        <source>On the command line, --layout columns8 reads its 8 bytes a glyph as columns instead.</source>
        <translation>Auf der Kommandozeile liest --layout columns8 seine 8 Bytes je Zeichen stattdessen als Spalten.</translation>
    </message>
    <message>
        <source>%1 is %2 rows high, more than the 8 of the cell: moved by --shift-y, it keeps %3 rows above the baseline and %4 below (dots lost of the glyphs of codes 33 to 126: %5).</source>
        <translation>%1 ist %2 Zeilen hoch, mehr als die 8 der Zelle: mit --shift-y verschoben, bleiben %3 Zeilen über der Grundlinie und %4 darunter (verlorene Punkte der Zeichen mit den Codes 33 bis 126: %5).</translation>
    </message>
    <message>
        <source>a glyph&apos;s bitmap runs to byte %1, past the bitmap&apos;s %2 bytes</source>
        <translation>die Bitmap einer Glyphe reicht bis Byte %1, über die %2 Bytes der Bitmap hinaus</translation>
    </message>
    <message>
        <source>the glyph table has %1 rows where the font&apos;s first and last code ask for %2</source>
        <translation>die Glyphentabelle hat %1 Zeilen, wo der erste und letzte Code der Schrift %2 verlangen</translation>
    </message>
    <message>
        <source>%1 is less than %2, the least that %3 takes</source>
        <translation>%1 ist kleiner als %2, das Kleinste, was %3 annimmt</translation>
    </message>
    <message>
        <source>the font&apos;s array ends after %1 bytes, where %2 are needed</source>
        <translation>das Array der Schrift endet nach %1 Bytes, %2 werden gebraucht</translation>
    </message>
    <message>
        <source>the glyph of code %1 gives %2 bytes to the next glyph, fewer than its own two</source>
        <translation>das Zeichen mit Code %1 gibt %2 Bytes bis zum nächsten Zeichen an, weniger als seine eigenen zwei</translation>
    </message>
    <message>
        <source>a glyph&apos;s %1 runs past the bytes its jump gives it</source>
        <translation>%1 eines Zeichens reicht über die Bytes hinaus, die sein Sprung ihm gibt</translation>
    </message>
    <message>
        <source>a glyph runs to byte %1, past the array&apos;s %2 bytes</source>
        <translation>ein Zeichen reicht bis Byte %1, über die %2 Bytes des Arrays hinaus</translation>
    </message>
    <message>
        <source>the glyph of code %1 has dots past its box</source>
        <translation>das Zeichen mit Code %1 hat Punkte außerhalb seines Rahmens</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, where a picture sheet is 96 x 80 pixels, or a whole multiple of that up to %3 x %4 (192 x 160, 288 x 240, ...)</source>
        <translation>das Bild ist %1 x %2 Pixel groß, ein Bildbogen aber 96 x 80 Pixel oder ein ganzes Vielfaches davon bis %3 x %4 (192 x 160, 288 x 240, …)</translation>
    </message>
    <message>
        <source>the file ends before the picture does (at its IEND chunk)</source>
        <translation>die Datei endet vor dem Ende des Bildes (seinem IEND-Block)</translation>
    </message>
    <message>
        <source>libpng cannot read the picture: %1</source>
        <translation>libpng kann das Bild nicht lesen: %1</translation>
    </message>
    <message>
        <source>a number too large to count</source>
        <translation>eine Zahl, zu groß zum Zählen,</translation>
    </message>
    <message>
        <source>%1 is no whole number, but a column byte is 0 to 255</source>
        <translation>%1 ist keine ganze Zahl, ein Spaltenbyte ist aber 0 bis 255</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than any %2 font takes (at most %3 bytes)</source>
        <translation>die Datei hat %1 Bytes, mehr als jede %2-Schriftart braucht (höchstens %3 Bytes)</translation>
    </message>
    <message>
        <source>an %1 line is missing, out of place or incomplete</source>
        <translation>eine %1-Zeile fehlt, steht an falscher Stelle oder ist unvollständig</translation>
    </message>
    <message>
        <source>the font&apos;s header gives the glyphs&apos; heights no bits, so that every glyph is 0 rows high, yet the glyph of code %1 holds dots</source>
        <translation>der Kopf der Schrift gibt den Höhen der Zeichen keine Bits, sodass jedes Zeichen 0 Zeilen hoch ist, doch das Zeichen mit Code %1 hat Punkte</translation>
    </message>
    <message>
        <source>the font&apos;s header gives the glyphs&apos; widths no bits, so that every glyph is 0 dots wide, yet the glyph of code %1 holds dots</source>
        <translation>der Kopf der Schrift gibt den Breiten der Zeichen keine Bits, sodass jedes Zeichen 0 Punkte breit ist, doch das Zeichen mit Code %1 hat Punkte</translation>
    </message>
    <message>
        <source>no array named %1 holds a font that pixelkiln reads, and no other array does</source>
        <translation>kein Array namens %1 enthält eine Schrift, die pixelkiln liest, und auch kein anderes Array</translation>
    </message>
    <message>
        <source>no array named %1 holds a font that pixelkiln reads; the fonts of the file are %2</source>
        <translation>kein Array namens %1 enthält eine Schrift, die pixelkiln liest; die Schriften der Datei sind %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 holds another font, %2, besides %3, which was read; on the command line, --array %2 reads it.</source>
        <translation>%1 enthält neben %3, das gelesen wurde, eine weitere Schrift, %2; auf der Befehlszeile liest --array %2 sie.</translation>
    </message>
    <message>
        <source>%1 holds %2 other fonts besides %3, which was read: %4; on the command line, --array NAME reads one of them.</source>
        <translation>%1 enthält neben %3, das gelesen wurde, %2 weitere Schriften: %4; auf der Befehlszeile liest --array NAME eine davon.</translation>
    </message>
    <message>
        <source>--layout columns%1, rows-msb or rows-lsb</source>
        <translation>--layout columns%1, rows-msb oder rows-lsb</translation>
    </message>
    <message>
        <source>--layout columns%1</source>
        <translation>--layout columns%1</translation>
    </message>
    <message>
        <source>%1 glyphs of %2 bytes (%3)</source>
        <translation>%1 Zeichen zu %2 Bytes (%3)</translation>
    </message>
    <message>
        <source>%1 of %2 bytes (%3)</source>
        <translation>%1 zu %2 Bytes (%3)</translation>
    </message>
    <message>
        <source>the array holds %1 values, which are no whole number of glyphs of 1 to 8 bytes, 10 to 256 of them</source>
        <translation>das Array enthält %1 Werte, keine ganze Zahl von Zeichen zu 1 bis 8 Bytes, 10 bis 256 davon</translation>
    </message>
    <message>
        <source>its declaration gives each glyph %1 bytes, but pixelkiln reads 1 to 8 bytes a glyph</source>
        <translation>seine Deklaration gibt jedem Zeichen %1 Bytes, pixelkiln liest aber 1 bis 8 Bytes je Zeichen</translation>
    </message>
    <message>
        <source>the array holds %1 values, which are a whole number of glyphs only as %2, none of them a usual number for a font (95, 96, 128, 160 or 256); to read it as one of them, give that --layout and --first CODE, the code of its first glyph</source>
        <translation>das Array enthält %1 Werte, eine ganze Zahl von Zeichen nur als %2, keine davon eine übliche Zahl für eine Schrift (95, 96, 128, 160 oder 256); um es als eine davon zu lesen, geben Sie dieses --layout und --first CODE an, den Code seines ersten Zeichens</translation>
    </message>
    <message>
        <source>the array holds %1 values, %2 glyphs of %3 rows, which from code %4 would be codes %4 to %5; a font of %2 glyphs needs --first to say where it starts</source>
        <translation>das Array enthält %1 Werte, %2 Zeichen zu %3 Zeilen, ab Code %4 also die Codes %4 bis %5; eine Schrift von %2 Zeichen braucht --first, das sagt, wo sie beginnt</translation>
    </message>
    <message>
        <source>the array holds %1 values, %2 glyphs of %3 columns, which from code %4 would be codes %4 to %5; a font of %2 glyphs needs --first to say where it starts</source>
        <translation>das Array enthält %1 Werte, %2 Zeichen zu %3 Spalten, ab Code %4 also die Codes %4 bis %5; eine Schrift von %2 Zeichen braucht --first, das sagt, wo sie beginnt</translation>
    </message>
    <message>
        <source>the array&apos;s %1 glyphs from code %2 would run past code 255</source>
        <translation>die %1 Zeichen des Arrays ab Code %2 reichten über Code 255 hinaus</translation>
    </message>
    <message>
        <source>the array holds %1 values, too few for a font of 10 glyphs or more</source>
        <translation>das Array enthält %1 Werte, zu wenige für eine Schrift von 10 oder mehr Zeichen</translation>
    </message>
    <message>
        <source>--skip %1 passes over all %2 values of the array</source>
        <translation>--skip %1 überspringt alle %2 Werte des Arrays</translation>
    </message>
    <message>
        <source>the font&apos;s header gives its glyphs %1 rows, but pixelkiln reads at most %2, two pages of column bytes</source>
        <translation>der Kopf der Schrift gibt ihren Zeichen %1 Zeilen, pixelkiln liest aber höchstens %2, zwei Seiten Spaltenbytes</translation>
    </message>
    <message>
        <source>%1 has no glyph for code %2, which was left blank.</source>
        <translation>%1 hat kein Zeichen für den Code %2, der leer blieb.</translation>
    </message>
    <message>
        <source>%1 has no glyphs for codes %2, which were left blank.</source>
        <translation>%1 hat keine Zeichen für die Codes %2, die leer blieben.</translation>
    </message>
    <message>
        <source>the font&apos;s %1 is %2, which LVGL&apos;s fonts do not take</source>
        <translation>%1 der Schrift ist %2, was LVGLs Schriften nicht kennen</translation>
    </message>
    <message>
        <source>the character map gives code %1 glyph %2, which the font&apos;s glyph table does not hold</source>
        <translation>die Zeichenzuordnung gibt Code %1 das Zeichen %2, das die Zeichentabelle der Schrift nicht enthält</translation>
    </message>
    <message>
        <source>%1 gives %2, but its table holds %3</source>
        <translation>%1 gibt %2 an, seine Tabelle enthält aber %3</translation>
    </message>
    <message>
        <source>%1 is missing, or is not what the font needs there</source>
        <translation>%1 fehlt oder ist nicht, was die Schrift dort braucht</translation>
    </message>
    <message>
        <source>the compressed bitmap of the glyph of code %1 runs past the bytes it has</source>
        <translation>die komprimierte Bitmap des Zeichens mit Code %1 reicht über ihre Bytes hinaus</translation>
    </message>
    <message>
        <source>the %1 table runs to byte %2, past the file&apos;s %3 bytes</source>
        <translation>die Tabelle %1 reicht bis Byte %2, über die %3 Bytes der Datei hinaus</translation>
    </message>
    <message>
        <source>the file has no %1 table at byte %2, where it comes</source>
        <translation>die Datei hat an Byte %2, wo sie hingehört, keine Tabelle %1</translation>
    </message>
    <message>
        <source>the module has no %1</source>
        <translation>dem Modul fehlt %1</translation>
    </message>
    <message>
        <source>%1 is not what a font module has there</source>
        <translation>%1 ist nicht, was ein Schriftmodul dort hat</translation>
    </message>
    <message>
        <source>a bytes literal is not closed on its line</source>
        <translation>ein Bytes-Literal wird in seiner Zeile nicht geschlossen</translation>
    </message>
    <message>
        <source>a bytes literal holds a character that is not ASCII</source>
        <translation>ein Bytes-Literal enthält ein Zeichen, das kein ASCII ist</translation>
    </message>
    <message>
        <source>a bytes literal holds the escape %1, which gives no byte</source>
        <translation>ein Bytes-Literal enthält die Escape-Folge %1, die kein Byte ergibt</translation>
    </message>
    <message>
        <source>the index gives a glyph at byte %1, where _font&apos;s %2 bytes hold no width</source>
        <translation>der Index gibt ein Zeichen bei Byte %1 an, wo die %2 Bytes von _font keine Breite enthalten</translation>
    </message>
    <message>
        <source>baseline() is %1, outside the %2 rows that height() gives</source>
        <translation>baseline() ist %1, außerhalb der %2 Zeilen, die height() angibt</translation>
    </message>
    <message>
        <source>the MonoFont&apos;s %1 is missing, or not written as embedded-graphics writes it</source>
        <translation>%1 der MonoFont fehlt oder ist nicht so geschrieben, wie embedded-graphics es schreibt</translation>
    </message>
    <message>
        <source>the raw image %1 is not in the font&apos;s folder or below it (an absolute name, or one with ..), and pixelkiln reads no file from elsewhere</source>
        <translation>das Rohbild %1 liegt nicht im Ordner der Schrift oder darunter (ein absoluter Name oder einer mit ..), und pixelkiln liest keine Datei von anderswo</translation>
    </message>
    <message>
        <source>the raw image %1 is a file beside the font&apos;s, and a font not read from a file has none</source>
        <translation>das Rohbild %1 ist eine Datei neben der der Schrift, und eine nicht aus einer Datei gelesene Schrift hat keine</translation>
    </message>
    <message>
        <source>the raw image %1 cannot be read: %2</source>
        <translation>das Rohbild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the raw image&apos;s %1 bytes are no whole number of its rows of %2 bytes</source>
        <translation>die %1 Bytes des Rohbilds sind keine ganze Zahl seiner Zeilen zu %2 Bytes</translation>
    </message>
    <message>
        <source>the image is %1 pixels wide, which is no whole number of glyphs %2 pixels wide</source>
        <translation>das Bild ist %1 Pixel breit, keine ganze Zahl von Zeichen zu %2 Pixeln Breite</translation>
    </message>
    <message>
        <source>the replacement glyph is number %1, but the raw image holds %2 glyphs (from 0)</source>
        <translation>das Ersatzzeichen ist Nummer %1, das Rohbild enthält aber %2 Zeichen (ab 0)</translation>
    </message>
    <message>
        <source>the glyph mapping names %1 glyphs, but the raw image holds %2</source>
        <translation>die Zeichenzuordnung nennt %1 Zeichen, das Rohbild enthält aber %2</translation>
    </message>
    <message>
        <source>the glyph mapping %1 is no StrGlyphMapping::new of the file, nor ASCII</source>
        <translation>die Zeichenzuordnung %1 ist kein StrGlyphMapping::new der Datei und nicht ASCII</translation>
    </message>
</context>
<context>
    <name>LcdOperations</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not write to %1: %2</source>
        <translation>Schreiben auf %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The device belongs to the group &quot;%1&quot;. Add your user to it (sudo usermod -a -G %1 $USER), then log out and in again.</source>
        <translation>Das Gerät gehört zur Gruppe „%1“. Den eigenen Benutzer in diese Gruppe aufnehmen (sudo usermod -a -G %1 $USER), dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>Please select a COM Port!</source>
        <translation>Bitte einen COM-Port wählen!</translation>
    </message>
    <message>
        <source>Press OK.</source>
        <translation>OK drücken.</translation>
    </message>
    <message>
        <source>There is no glyph page %1; the pages are 1 and 2.</source>
        <translation>Es gibt keine Zeichenseite %1; die Seiten sind 1 und 2.</translation>
    </message>
    <message>
        <source>unknown line settings &quot;%1&quot;</source>
        <translation>unbekannte Schnittstellenparameter „%1“</translation>
    </message>
    <message>
        <source>Please select destination pages!</source>
        <translation>Bitte Zielseiten wählen!</translation>
    </message>
    <message>
        <source>The device belongs to %1:%2 with mode %3; an administrator must give you access to it.</source>
        <translation>Das Gerät gehört %1:%2 mit den Rechten %3; den Zugriff darauf muss ein Administrator freigeben.</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 nimmt kein Argument &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 takes one %2</source>
        <translation>--%1 nimmt eine %2</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1</source>
        <translation>Konnte nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the safety net is turned off</source>
        <translation>das Sicherheitsnetz ist abgeschaltet</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the font of the last run</source>
        <translation>die Schrift des letzten Laufs</translation>
    </message>
    <message>
        <source>the font of an earlier run</source>
        <translation>die Schrift eines früheren Laufs</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder of the safety net&apos;s own</source>
        <translation>%1 ist ein symbolischer Link, kein eigener Ordner des Sicherheitsnetzes</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>it is %1 bytes, more than the %2 that the safety net keeps</source>
        <translation>er hat %1 Bytes, mehr als die %2, die das Sicherheitsnetz aufbewahrt</translation>
    </message>
    <message>
        <source>it holds %1 bytes where its note says %2</source>
        <translation>er enthält %1 Bytes, wo seine Notiz %2 sagt</translation>
    </message>
    <message>
        <source>the font before %1</source>
        <translation>die Schrift vor %1</translation>
    </message>
    <message>
        <source>the font of the editor started at %1, running</source>
        <translation>die Schrift des um %1 gestarteten Editors, läuft</translation>
    </message>
    <message>
        <source>the font of the editor started at %1, ended</source>
        <translation>die Schrift des um %1 gestarteten Editors, beendet</translation>
    </message>
    <message>
        <source>the font of the editor started at %1, did not end</source>
        <translation>die Schrift des um %1 gestarteten Editors, nicht ordentlich beendet</translation>
    </message>
    <message>
        <source>dotwren&apos;s eight characters when it ended</source>
        <translation>die acht Zeichen von dotwren bei seinem Ende</translation>
    </message>
</context>
<context>
    <name>TerminalPrompt</name>
    <message>
        <source>Glyph page %1: the display waits for its data. Press Enter to send it (Ctrl+D stops).</source>
        <translation>Glyphenseite %1: Das Display wartet auf seine Daten. Eingabetaste drücken, um sie zu senden (Strg+D bricht ab).</translation>
    </message>
    <message>
        <source>%1 of %2 bytes sent, %3 s left</source>
        <translation>%1 von %2 Bytes gesendet, noch %3 s</translation>
    </message>
</context>
<context>
    <name>document::FontDocument</name>
    <message>
        <source>Stroke</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear Font</source>
        <translation>Schriftart löschen</translation>
    </message>
    <message>
        <source>Load Font</source>
        <translation>Schriftart laden</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Links-rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Oben-unten spiegeln</translation>
    </message>
    <message>
        <source>Clear Glyph</source>
        <translation>Zeichen löschen</translation>
    </message>
</context>
<context>
    <name>document::FontRecovery</name>
    <message>
        <source>Could not load %1: %2</source>
        <translation>%1 konnte nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>editor::CharacterSetWindow</name>
    <message>
        <source>Character Set</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>%1 (0x%2)</source>
        <translation>%1 (0x%2)</translation>
    </message>
    <message>
        <source>Codes 32 to 126 are always ASCII, and 127 stands for no character. In your own set, a code left empty keeps its Latin-1 meaning.</source>
        <translation>Die Codes 32 bis 126 sind immer ASCII, und 127 steht für kein Zeichen. In Ihrem eigenen Zeichensatz behält ein leer gelassener Code seine Bedeutung aus Latin-1.</translation>
    </message>
    <message>
        <source>A code stands for one character, not &quot;%1&quot;.</source>
        <translation>Ein Code steht für ein Zeichen, nicht für „%1“.</translation>
    </message>
    <message>
        <source>%1 is a control character.</source>
        <translation>%1 ist ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>%1 stands for code %2 already.</source>
        <translation>%1 steht schon für Code %2.</translation>
    </message>
    <message>
        <source>%1. Code %2 stands for it all the same.</source>
        <translation>%1. Code %2 steht trotzdem für dieses Zeichen.</translation>
    </message>
</context>
<context>
    <name>editor::FontFileDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>editor::FontImportWindow</name>
    <message>
        <source>Import from Font</source>
        <translation>Aus Schrift importieren</translation>
    </message>
    <message>
        <source>Search the installed fonts</source>
        <translation>Installierte Schriften durchsuchen</translation>
    </message>
    <message>
        <source>Font File…</source>
        <translation>Schriftdatei…</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>S&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;Hinting:</source>
        <translation>&amp;Hinting:</translation>
    </message>
    <message>
        <source>Shift &amp;right:</source>
        <translation>Nach &amp;rechts:</translation>
    </message>
    <message>
        <source>Shift &amp;down:</source>
        <translation>Nach &amp;unten:</translation>
    </message>
    <message>
        <source>Codes to fill</source>
        <translation>Zu füllende Codes</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Only the b&amp;lank ones</source>
        <translation>Nur die &amp;leeren</translation>
    </message>
    <message>
        <source>Ra&amp;nge:</source>
        <translation>&amp;Bereich:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Black: the glyphs imported.
Grey: the glyphs kept.</source>
        <translation>Schwarz: die importierten Zeichen.
Grau: die behaltenen Zeichen.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Font File to Import</source>
        <translation>Zu importierende Schriftdatei</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc *.pfa *.pfb *.woff *.woff2 *.pcf *.pcf.gz *.bdf *.otb *.fon)</source>
        <translation>Schriften (*.ttf *.otf *.ttc *.otc *.pfa *.pfb *.woff *.woff2 *.pcf *.pcf.gz *.bdf *.otb *.fon)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (fitted)</source>
        <translation>%1 (angepasst)</translation>
    </message>
    <message>
        <source>Only the selected &amp;glyph (%1)</source>
        <translation>Nur das gewählte &amp;Zeichen (%1)</translation>
    </message>
    <message>
        <source>Loses dots: %1</source>
        <translation>Verliert Punkte: %1</translation>
    </message>
    <message>
        <source>Not in the font: %1</source>
        <translation>Nicht in der Schrift: %1</translation>
    </message>
    <message>
        <source>No code to fill.</source>
        <translation>Kein Code zu füllen.</translation>
    </message>
    <message>
        <source>Import Font</source>
        <translation>Schriftart importieren</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Größe wird angepasst…</translation>
    </message>
    <message>
        <source>%1 (bitmap)</source>
        <translation>%1 (Bitmap)</translation>
    </message>
    <message>
        <source>%1 (bitmap, fits whole at %2)</source>
        <translation>%1 (Bitmap, passt ganz bei %2)</translation>
    </message>
    <message>
        <source>Reads poorly: %1</source>
        <translation>Schlecht lesbar: %1</translation>
    </message>
    <message>
        <source>Reads poorly: %1.</source>
        <translation>Schlecht lesbar: %1.</translation>
    </message>
</context>
<context>
    <name>editor::LoadFrm</name>
    <message>
        <source>Load Font File</source>
        <translation>Schriftdatei laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>editor::Main</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Hide Extra</source>
        <translation>Extra ausblenden</translation>
    </message>
    <message>
        <source>View Font</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Pixelkiln, by the
Pixelkiln developers</source>
        <translation>Pixelkiln, von den
Pixelkiln-Entwicklern</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Pixelkiln</source>
        <translation>Pixelkiln</translation>
    </message>
    <message>
        <source>Show Extra</source>
        <translation>Extra einblenden</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the symbols?</source>
        <translation>Sollen wirklich alle Zeichen gelöscht werden?</translation>
    </message>
    <message>
        <source>Font Cleared!</source>
        <translation>Schriftart gelöscht!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Previous Code</source>
        <translation>Vorheriger Code</translation>
    </message>
    <message>
        <source>Next Code</source>
        <translation>Nächster Code</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Export As…</source>
        <translation>Exportieren als…</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Textvorschau</translation>
    </message>
    <message>
        <source>Character Set…</source>
        <translation>Zeichensatz…</translation>
    </message>
    <message>
        <source>Import from Font…</source>
        <translation>Aus Schrift importieren…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Invalid File Format!</source>
        <translation>Ungültiges Dateiformat!</translation>
    </message>
</context>
<context>
    <name>editor::RestoreWindow</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing has been kept to restore.</source>
        <translation>Es wurde nichts zum Wiederherstellen aufbewahrt.</translation>
    </message>
    <message>
        <source>Fonts that can be restored, newest first:</source>
        <translation>Schriften, die sich wiederherstellen lassen, die neueste zuerst:</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
</context>
<context>
    <name>editor::Save</name>
    <message>
        <source>Save Font</source>
        <translation>Schriftart speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>editor::TextPreview</name>
    <message>
        <source>Text Preview</source>
        <translation>Textvorschau</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>The text takes %1 cells with the blank before it: past the 80th it starts again in the first, over what is there.</source>
        <translation>Der Text braucht mit dem Leerzeichen davor %1 Zellen: Nach der 80. beginnt er wieder in der ersten, über dem, was dort steht.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Send to Display…</source>
        <translation>An das Display senden…</translation>
    </message>
    <message>
        <source>%1 has no code in %2 and is shown as a blank.</source>
        <translation>%1 hat keinen Code in %2 und wird als Leerzeichen gezeigt.</translation>
    </message>
    <message>
        <source>%1 have no code in %2 and are shown as blanks.</source>
        <translation>%1 haben keinen Code in %2 und werden als Leerzeichen gezeigt.</translation>
    </message>
    <message>
        <source>Line 1 is %1 cells: the first cell holds the blank after the form feed, and the last character goes on in the next line.</source>
        <translation>Zeile 1 braucht %1 Zellen: Die erste Zelle hält das Leerzeichen nach dem Seitenvorschub, und das letzte Zeichen geht in der nächsten Zeile weiter.</translation>
    </message>
    <message>
        <source>Line 1 has %1 characters, more than the %2 cells after the blank that the form feed leaves in the first: past the %2th it goes on in the next line.</source>
        <translation>Zeile 1 hat %1 Zeichen, mehr als die %2 Zellen nach dem Leerzeichen, das der Seitenvorschub in der ersten lässt: Nach dem %2. geht sie in der nächsten Zeile weiter.</translation>
    </message>
    <message>
        <source>Line %1 has %2 characters, more than the %3 cells of a line of the screen: past the %3th it goes on in the next.</source>
        <translation>Zeile %1 hat %2 Zeichen, mehr als die %3 Zellen einer Zeile des Bildschirms: Nach dem %3. geht sie in der nächsten weiter.</translation>
    </message>
    <message>
        <source>Lines %1 have more characters than the %2 cells of a line of the screen: past the %2th each goes on in the next.</source>
        <translation>Die Zeilen %1 haben mehr Zeichen als die %2 Zellen einer Zeile des Bildschirms: Nach dem %2. geht jede in der nächsten weiter.</translation>
    </message>
    <message>
        <source>%1; nothing was sent.</source>
        <translation>%1; es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>editor::ViewFont</name>
    <message>
        <source>View Font</source>
        <translation>Schriftart-Übersicht</translation>
    </message>
</context>
<context>
    <name>files::FileWrite</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <translation>das Bild ließ sich nicht als PNG kodieren</translation>
    </message>
    <message>
        <source>the picture could not be encoded as %1</source>
        <translation>das Bild ließ sich nicht als %1 kodieren</translation>
    </message>
</context>
<context>
    <name>lcdlink::DL</name>
    <message>
        <source>Download Font to LCD</source>
        <translation>Schriftart übertragen</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>To pages</source>
        <translation>Zielseiten</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Backlight On</source>
        <translation>Licht ein</translation>
    </message>
    <message>
        <source>Backlight Off</source>
        <translation>Licht aus</translation>
    </message>
    <message>
        <source>Download to LCD</source>
        <translation>Zum LCD übertragen</translation>
    </message>
    <message>
        <source>Preview Page 1</source>
        <translation>Vorschau
Seite 1</translation>
    </message>
    <message>
        <source>Preview Page 2</source>
        <translation>Vorschau
Seite 2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lcdlink::LineChoices</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>lcdlink::Port</name>
    <message>
        <source>The port is not open</source>
        <translation>Der Port ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The device takes no more data</source>
        <translation>Das Gerät nimmt keine Daten mehr an</translation>
    </message>
    <message>
        <source>The port did not send its last bytes</source>
        <translation>Der Port hat seine letzten Bytes nicht gesendet</translation>
    </message>
    <message>
        <source>the port is in use by another program (process %1)</source>
        <translation>der Port wird von einem anderen Programm benutzt (Prozess %1)</translation>
    </message>
    <message>
        <source>the port is in use by another program (%1, process %2)</source>
        <translation>der Port wird von einem anderen Programm benutzt (%1, Prozess %2)</translation>
    </message>
    <message>
        <source>the port is in use by this program (process %1)</source>
        <translation>der Port wird von diesem Programm benutzt (Prozess %1)</translation>
    </message>
</context>
<context>
    <name>lcdlink::PortNames</name>
    <message>
        <source>set by %1</source>
        <translation>gesetzt durch %1</translation>
    </message>
    <message>
        <source>set in %1</source>
        <translation>gesetzt in %1</translation>
    </message>
    <message>
        <source>not listed by the system</source>
        <translation>vom System nicht aufgeführt</translation>
    </message>
    <message>
        <source>the settings file %1 is not a file; its ports are not read</source>
        <translation>die Einstellungsdatei %1 ist keine Datei; ihre Anschlüsse werden nicht gelesen</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read; its ports are not read</source>
        <translation>die Einstellungsdatei %1 lässt sich nicht lesen; ihre Anschlüsse werden nicht gelesen</translation>
    </message>
    <message>
        <source>the settings file %1 is not a settings file; its ports are not read</source>
        <translation>die Einstellungsdatei %1 ist keine Einstellungsdatei; ihre Anschlüsse werden nicht gelesen</translation>
    </message>
    <message>
        <source>%1 in the settings file %2 holds a line break, which no device name has; it is not used</source>
        <translation>%1 in der Einstellungsdatei %2 enthält einen Zeilenumbruch, den kein Gerätename hat; es wird nicht verwendet</translation>
    </message>
    <message>
        <source>%1 holds a line break, which no device name has; it is not used</source>
        <translation>%1 enthält einen Zeilenumbruch, den kein Gerätename hat; es wird nicht verwendet</translation>
    </message>
    <message>
        <source>it is a file, not a serial port</source>
        <translation>es ist eine Datei, kein serieller Port</translation>
    </message>
    <message>
        <source>it is a folder, not a serial port</source>
        <translation>es ist ein Ordner, kein serieller Port</translation>
    </message>
    <message>
        <source>%1 is a file in the working folder, not a serial port</source>
        <translation>%1 ist eine Datei im Arbeitsordner, kein serieller Port</translation>
    </message>
    <message>
        <source>%1 is a folder in the working folder, not a serial port</source>
        <translation>%1 ist ein Ordner im Arbeitsordner, kein serieller Port</translation>
    </message>
</context>
<context>
    <name>lcdlink::SendToDisplay</name>
    <message>
        <source>Send to Display</source>
        <translation>An das Display senden</translation>
    </message>
    <message>
        <source>Clears the display and shows the text in the font that a download stored in these pages.</source>
        <translation>Löscht das Display und zeigt den Text in der Schriftart, die eine Übertragung in diesen Seiten gespeichert hat.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>Font from pages:</source>
        <translation>Schriftart aus Seiten:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Baudrate:</translation>
    </message>
</context>
<context>
    <name>platform::GridButton</name>
    <message>
        <source>%1, set</source>
        <translation>%1, gesetzt</translation>
    </message>
    <message>
        <source>%1, clear</source>
        <translation>%1, nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Could not start the editor %1: %2</source>
        <translation>Der Editor %1 konnte nicht gestartet werden: %2</translation>
    </message>
</context>
</TS>
