<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1: cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY names a display. What works without one: %2.</source>
        <translation>%1: kann kein Fenster öffnen: weder DISPLAY noch WAYLAND_DISPLAY nennt eine Anzeige. Ohne eine geht nur: %2.</translation>
    </message>
</context>
<context>
    <name>DisplayLog</name>
    <message>
        <source>text: 1 character</source>
        <translation>Text: 1 Zeichen</translation>
    </message>
    <message>
        <source>text: %1 characters</source>
        <translation>Text: %1 Zeichen</translation>
    </message>
    <message>
        <source>(%1 without a stored glyph)</source>
        <translation>(%1 ohne gespeicherte Glyphe)</translation>
    </message>
    <message>
        <source>ESC D G + %1 bytes: glyph page received</source>
        <translation>ESC D G + %1 Bytes: Glyphenseite empfangen</translation>
    </message>
    <message>
        <source>ESC X %1: stored as LCD page %1</source>
        <translation>ESC X %1: als LCD-Seite %1 gespeichert</translation>
    </message>
    <message>
        <source>ESC X %1: no glyph page received to store</source>
        <translation>ESC X %1: keine empfangene Glyphenseite zum Speichern</translation>
    </message>
    <message>
        <source>ESC X %1: no LCD page %1, the pages are 0 to %2</source>
        <translation>ESC X %1: keine LCD-Seite %1, die Seiten sind 0 bis %2</translation>
    </message>
    <message>
        <source>form feed: screen cleared</source>
        <translation>Seitenvorschub: Bildschirm gelöscht</translation>
    </message>
    <message>
        <source>ESC F %1: font %1</source>
        <translation>ESC F %1: Schriftart %1</translation>
    </message>
    <message>
        <source>backlight on</source>
        <translation>Hintergrundbeleuchtung ein</translation>
    </message>
    <message>
        <source>backlight off</source>
        <translation>Hintergrundbeleuchtung aus</translation>
    </message>
    <message>
        <source>unknown byte %1 at position %2</source>
        <translation>unbekanntes Byte %1 an Position %2</translation>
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
    <name>virtuallcd::VirtualDisplay</name>
    <message>
        <source>%1: no pseudo-terminal: %2</source>
        <translation>%1: kein Pseudo-Terminal: %2</translation>
    </message>
    <message>
        <source>Point pixelkiln&apos;s COM1 at it: PIXELKILN_COM1=%1 pixelkiln</source>
        <translation>Richten Sie pixelkilns COM1 darauf: PIXELKILN_COM1=%1 pixelkiln</translation>
    </message>
    <message>
        <source>pixelkiln-lcd: a virtual G12032 display</source>
        <translation>pixelkiln-lcd: ein virtuelles G12032-Display</translation>
    </message>
    <message>
        <source>Save Screenshot...</source>
        <translation>Bildschirmfoto speichern...</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Bildschirmfoto speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Device: %1
Point pixelkiln&apos;s COM1 at it: PIXELKILN_COM1=%1 pixelkiln</source>
        <translation>Gerät: %1
Richten Sie pixelkilns COM1 darauf: PIXELKILN_COM1=%1 pixelkiln</translation>
    </message>
    <message>
        <source>No pseudo-terminal: %1</source>
        <translation>Kein Pseudo-Terminal: %1</translation>
    </message>
    <message>
        <source>Line: not set by a sender yet</source>
        <translation>Leitung: von keinem Sender eingestellt</translation>
    </message>
    <message>
        <source>Backlight: on</source>
        <translation>Hintergrundbeleuchtung: ein</translation>
    </message>
    <message>
        <source>Backlight: off</source>
        <translation>Hintergrundbeleuchtung: aus</translation>
    </message>
    <message>
        <source>Line: %1, as the sender set it</source>
        <translation>Leitung: %1, wie der Sender sie eingestellt hat</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Writes the screen to FILE as a PNG picture of 120 x 32 pixels, one a dot, set dots darker, whenever it changes.</source>
        <translation>Schreibt den Bildschirm bei jeder Änderung als PNG-Bild von 120 x 32 Pixeln nach FILE, ein Pixel je Punkt, gesetzte Punkte dunkler.</translation>
    </message>
    <message>
        <source>A virtual G12032 display on a pseudo-terminal, for trying a font without the hardware. The first line of the output is the terminal device: point pixelkiln&apos;s COM1 at it (PIXELKILN_COM1=DEVICE pixelkiln) or give it to pixelkiln send --port. The window shows the screen, the line settings the sender set, the backlight and a log of the commands received. It ends on its close box, on SIGINT or on SIGTERM. pixelkiln&apos;s COM1 to COM4 stand for the devices that PIXELKILN_COM1 to PIXELKILN_COM4 name, or else those under [ports] in pixelkiln&apos;s settings file (~/.config/pixelkiln/pixelkiln.ini: COM1=DEVICE).</source>
        <translation>Ein virtuelles G12032-Display an einem Pseudo-Terminal, um eine Schriftart ohne die Hardware zu erproben. Die erste Zeile der Ausgabe ist das Terminalgerät: Richten Sie pixelkilns COM1 darauf (PIXELKILN_COM1=DEVICE pixelkiln) oder geben Sie es pixelkiln send --port. Das Fenster zeigt den Bildschirm, die Leitungseinstellungen des Senders, die Hintergrundbeleuchtung und ein Protokoll der empfangenen Befehle. Es endet über sein Schließfeld, mit SIGINT oder mit SIGTERM. pixelkilns COM1 bis COM4 stehen für die Geräte, die PIXELKILN_COM1 bis PIXELKILN_COM4 nennen, sonst für die unter [ports] in pixelkilns Einstellungsdatei (~/.config/pixelkiln/pixelkiln.ini: COM1=DEVICE).</translation>
    </message>
    <message>
        <source>glyph page: %1 of %2 bytes</source>
        <translation>Glyphenseite: %1 von %2 Bytes</translation>
    </message>
</context>
<context>
    <name>virtuallcd::VirtualDisplayDevice</name>
    <message>
        <source>line set to %1</source>
        <translation>Leitung auf %1 eingestellt</translation>
    </message>
    <message>
        <source>could not write the snapshot %1: %2</source>
        <translation>der Schnappschuss %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the snapshot %1 is not a regular file, and only a regular file, or a new one, is written</source>
        <translation>der Schnappschuss %1 ist keine reguläre Datei, und geschrieben wird nur eine reguläre Datei oder eine neue</translation>
    </message>
    <message>
        <source>the snapshot&apos;s folder %1 does not exist; no snapshot is written until it does</source>
        <translation>der Ordner %1 des Schnappschusses existiert nicht; kein Schnappschuss wird geschrieben, bis es ihn gibt</translation>
    </message>
    <message>
        <source>glyph page cut off at %1 of %2 bytes: what comes now is taken as the rest of it, as the display takes it</source>
        <translation>Glyphenseite bei %1 von %2 Bytes abgebrochen: was jetzt kommt, gilt als ihr Rest, wie das Display es nimmt</translation>
    </message>
</context>
</TS>
