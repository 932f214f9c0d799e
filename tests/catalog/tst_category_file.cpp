/*
 * Tests the category file format: the code page 932 codec, the choice between code page 932 and
 * UTF-8 when reading and writing, the four quoted fields of each line and the tolerance for
 * malformed lines, and reading from a device in pieces. Many cases check that two paths agree:
 * format then parse against the entries, read from bytes against parseText of decode, and read
 * from a device in pieces against read from the whole bytes. Random cases seed their generator
 * with a fixed number, so every run checks the same files. A Reading goes in and out of read and
 * decode, reporting whether the bytes were intact, the encoding found and, for a device, a digest.
 */
#include "category_file.h"
#include "cp932.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <limits>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestCategoryFile : public QObject {
    Q_OBJECT

private slots:
    void codePage932_data();
    void codePage932();
    void oneWayCharactersAreNotEncoded_data();
    void oneWayCharactersAreNotEncoded();
    void invalidBytesAreRefusedOrReplaced();
    void decodesUtf8OrCodePage932_data();
    void decodesUtf8OrCodePage932();

    void writesQuotedFieldsWithCrLf();
    void writesOneLinePerEntryWhateverTheFieldsHold();
    void writesUtf8WithBomWhenAFieldDoesNotFit();

    void readsWhatItWrites();
    void readsBackExactlyWhatItWrote();
    void readsLineEndsAndBlankLines();
    void readsMalformedLinesWithoutLosingText_data();
    void readsMalformedLinesWithoutLosingText();
    void readsUnescapedQuotesLiterally();
    void readsRecurringKindsAndTypesInEveryForm();
    void blankLinesTakeNoMemoryAhead();

    void readsBytesAsTheirDecodedText_data();
    void readsBytesAsTheirDecodedText();
    void writesTheBytesOfTheEncodedText();
    void readsInPiecesAsFromTheWholeBytes_data();
    void readsInPiecesAsFromTheWholeBytes();
    void aFailingReadGivesNoEntries();
    void aDeviceGivingFewBytesAReadIsReadWhole();
};

// Builds an entry from its four fields in the order a line holds them: name, kind, type, location.
static CatalogEntry entry(const QString& name, const QString& kind, const QString& type, const QString& location) {
    return CatalogEntry{name, kind, type, location};
}

// Pairs of text and its code page 932 bytes that must convert both ways; the rows cover
// full-width, half-width, ASCII, blank and symbol characters.
void TestCategoryFile::codePage932_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("full-width") << u"メモ帳"_s << QByteArray::fromHex("8381838292a0");
    QTest::newRow("half-width kana") << u"ｱｲｳ"_s << QByteArray::fromHex("b1b2b3");
    QTest::newRow("ascii") << u"C:\\Tools\\a.exe"_s << QByteArray("C:\\Tools\\a.exe");
    QTest::newRow("ideographic space") << u"種　　類"_s << QByteArray::fromHex("8eed8140814097de");
    QTest::newRow("kind with blank") << u"英語 "_s << QByteArray::fromHex("89708cea20");
    QTest::newRow("middle dot") << u"ラベル・名刺"_s << QByteArray::fromHex("83898378838b814596bc8e68");
    // Where Microsoft's table differs from plain Shift-JIS.
    QTest::newRow("fullwidth tilde") << u"～"_s << QByteArray::fromHex("8160");
    QTest::newRow("fullwidth minus") << u"－"_s << QByteArray::fromHex("817c");
    QTest::newRow("parallel") << u"∥"_s << QByteArray::fromHex("8161");
    QTest::newRow("fullwidth not") << u"￢"_s << QByteArray::fromHex("81ca");
    QTest::newRow("circled one (NEC row 13)") << u"①"_s << QByteArray::fromHex("8740");
}

void TestCategoryFile::codePage932() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // encode yields an optional that is empty when any character has no code page 932 form, so the
    // expected bytes are wrapped to compare; decode must give back exactly the text.
    QCOMPARE(Cp932::encode(text), std::optional(bytes));
    QCOMPARE(Cp932::decode(bytes), text);
}

// encode must give no value for a text holding any of these, even when the rest of it converts, as
// in the first row.
void TestCategoryFile::oneWayCharactersAreNotEncoded_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("wave dash") << u"a〜b"_s;
    QTest::newRow("minus sign") << u"−"_s;
    QTest::newRow("double vertical line") << u"‖"_s;
    QTest::newRow("yen sign") << u"¥"_s;
    QTest::newRow("em dash") << u"—"_s;
    QTest::newRow("accented latin") << u"café"_s;
    QTest::newRow("emoji") << u"😀"_s;
    QTest::newRow("cent sign") << u"¢"_s;
    QTest::newRow("pound sign") << u"£"_s;
    QTest::newRow("not sign") << u"¬"_s;
    QTest::newRow("overline") << u"‾"_s;
}

void TestCategoryFile::oneWayCharactersAreNotEncoded() {
    QFETCH(QString, text);
    QVERIFY(!Cp932::encode(text).has_value());
}

// decode is strict and gives no value for bytes it cannot read, including a lead byte cut off at
// the end, while empty bytes give an empty string; decodeLossy puts U+FFFD where it cannot read
// and keeps the rest; parse still makes one entry of a line holding such a byte.
void TestCategoryFile::invalidBytesAreRefusedOrReplaced() {
    QCOMPARE(Cp932::decode(QByteArray::fromHex("41a042")), std::nullopt);
    QCOMPARE(Cp932::decode(QByteArray::fromHex("414281")), std::nullopt);
    QCOMPARE(Cp932::decode({}), std::optional(QString()));
    QCOMPARE(Cp932::decodeLossy(QByteArray::fromHex("41a0428220")), u"A\uFFFDB\uFFFD "_s);
    // A lead byte cut off at the end.
    QCOMPARE(Cp932::decodeLossy(QByteArray::fromHex("414281")), u"AB\uFFFD"_s);
    QCOMPARE(CategoryFile::parse(QByteArray::fromHex("22ff222c2261220d0a")).size(), 1);
}

// Each row gives bytes, the text decode must make of them, whether they decode without
// replacement, and whether UTF-8 must be found. Bytes valid in both encodings are taken as code
// page 932 when their UTF-8 reading holds only two-byte characters, and as UTF-8 when it holds a
// three-byte one; a final Ctrl-Z is left out of the text.
void TestCategoryFile::decodesUtf8OrCodePage932_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("intact");
    QTest::addColumn<bool>("utf8");
    const QString line = u"\"メモ帳\",\"ワープロ\",\"フリーウェア\",\"/x/a.exe\"\r\n"_s;
    QTest::newRow("code page 932") << *Cp932::encode(line) << line << true << false;
    // These bytes are valid code page 932 as well, but read so they are other characters.
    QTest::newRow("utf-8") << line.toUtf8() << line << true << true;
    QTest::newRow("utf-8 with mark") << "\xEF\xBB\xBF" + line.toUtf8() << line << true << true;
    QTest::newRow("ascii") << QByteArray("\"a\",\"\",\"\",\"/x\"") << u"\"a\",\"\",\"\",\"/x\""_s << true << false;
    QTest::newRow("final ctrl-z") << *Cp932::encode(line) + "\x1A" << line << true << false;
    QTest::newRow("ctrl-z after utf-8") << line.toUtf8() + "\x1A" << line << true << true;
    // Valid both ways, but as UTF-8 only of two-byte characters ("ÃJ"): the program's own code page 932.
    QTest::newRow("both, two-byte utf-8") << QByteArray("\"\xC3\x83\x4A\"") << u"\"ﾃカ\""_s << true << false;
    QTest::newRow("both, accented utf-8") << QByteArray("caf\xC3\xA9") << u"cafﾃｩ"_s << true << false;
    // A kanji and a half-width full stop in code page 932 are "メ" in UTF-8.
    QTest::newRow("both, three-byte utf-8") << QByteArray("\xE3\x83\xA1") << u"メ"_s << true << true;
    QTest::newRow("utf-8, not code page 932") << QByteArray("\xC3\xA9\xC3\x80") << u"éÀ"_s << true << true;
    QTest::newRow("code page 932 with a stray byte")
        << *Cp932::encode(u"メモ帳"_s) + "\xA0" << u"メモ帳\uFFFD"_s << false << false;
    QTest::newRow("utf-8 with a stray byte")
        << u"テキストエディタ"_s.toUtf8() + "\xFF" << u"テキストエディタ\uFFFD"_s << false << false;
    QTest::newRow("mark with bytes that are not utf-8")
        << QByteArray("\xEF\xBB\xBF\"\x83\x81\"") << u"\"\uFFFD\uFFFD\""_s << false << true;
}

void TestCategoryFile::decodesUtf8OrCodePage932() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, intact);
    QFETCH(bool, utf8);
    // reading starts from the opposite of each expected value, so the checks below prove that
    // decode writes intact and, for intact bytes, the encoding.
    CategoryFile::Reading reading{!intact, utf8 ? CategoryFile::Encoding::Cp932 : CategoryFile::Encoding::Utf8};
    QCOMPARE(CategoryFile::decode(bytes, reading), text);
    QCOMPARE(reading.intact, intact);
    if (intact) {
        QCOMPARE(reading.encoding, utf8 ? CategoryFile::Encoding::Utf8 : CategoryFile::Encoding::Cp932);
        // For intact bytes, read, which parses as it decodes, must give what parsing the decoded
        // text gives, and settle on the same encoding.
        QCOMPARE(CategoryFile::read(bytes, reading), CategoryFile::parseText(text));
        QCOMPARE(reading.encoding, utf8 ? CategoryFile::Encoding::Utf8 : CategoryFile::Encoding::Cp932);
    }
}

// format quotes every field, keeps commas inside fields, ends every line with CR LF, the last one
// included, and writes code page 932 when all the text fits. An empty list gives no bytes, and an
// empty entry still gives a line of four empty quoted fields.
void TestCategoryFile::writesQuotedFieldsWithCrLf() {
    const QList<CatalogEntry> entries{
        entry(u"メモ帳"_s, u"ワープロ"_s, u"フリーウェア"_s, u"C:\\A,B\\memo.exe"_s),
        entry(u"x"_s, QString(), u"y"_s, QString()),
        entry(u"Eng"_s, u"英語 "_s, QString(), QString()),
    };
    const QByteArray expected = QByteArray::fromHex("22") + QByteArray::fromHex("8381838292a0") + "\",\"" +
                                QByteArray::fromHex("838f815b8376838d") + "\",\"" +
                                QByteArray::fromHex("8374838a815b834583468341") + "\",\"C:\\A,B\\memo.exe\"\r\n" +
                                "\"x\",\"\",\"y\",\"\"\r\n" + "\"Eng\",\"" + QByteArray::fromHex("89708cea20") +
                                "\",\"\",\"\"\r\n";
    QCOMPARE(CategoryFile::format(entries), expected);
    QCOMPARE(CategoryFile::format({CatalogEntry{}}), QByteArray("\"\",\"\",\"\",\"\"\r\n"));
    QCOMPARE(CategoryFile::format({}), QByteArray());
}

// Quotes in a field are doubled and each CR or LF becomes a blank, so CR LF turns into two blanks;
// parse therefore reads back blanks where the line breaks were.
void TestCategoryFile::writesOneLinePerEntryWhateverTheFieldsHold() {
    const QList<CatalogEntry> entries{entry(u"say \"hi\""_s, u"\""_s, u"a\r\nb"_s, u"c\nd"_s)};
    const QByteArray bytes = CategoryFile::format(entries);
    QCOMPARE(bytes, QByteArray("\"say \"\"hi\"\"\",\"\"\"\",\"a  b\",\"c d\"\r\n"));
    QCOMPARE(CategoryFile::parse(bytes), (QList<CatalogEntry>{entry(u"say \"hi\""_s, u"\""_s, u"a  b"_s, u"c d"_s)}));
}

// One character without a code page 932 form makes the whole file UTF-8 behind a byte order mark,
// entries that would have fit included; parse reads it back to the same entries.
void TestCategoryFile::writesUtf8WithBomWhenAFieldDoesNotFit() {
    const QList<CatalogEntry> entries{
        entry(u"メモ帳"_s, QString(), QString(), u"/opt/a.exe"_s),
        entry(u"Éditeur 😀"_s, u"ワープロ"_s, u"フリーウェア"_s, u"/home/ユーザー/〜/ed.exe"_s),
    };
    const QByteArray bytes = CategoryFile::format(entries);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"メモ帳\""));
    QCOMPARE(
        QString::fromUtf8(bytes.sliced(3)),
        u"\"メモ帳\",\"\",\"\",\"/opt/a.exe\"\r\n\"Éditeur 😀\",\"ワープロ\",\"フリーウェア\",\"/home/ユーザー/〜/ed.exe\"\r\n"_s);
    QCOMPARE(CategoryFile::parse(bytes), entries);
}

// Commas, quotes at either end of a field, doubled quotes and an empty entry must all come back
// unchanged through format and parse.
void TestCategoryFile::readsWhatItWrites() {
    const QList<CatalogEntry> entries{
        entry(u"A,B"_s, u"英語 "_s, u" "_s, u"C:\\x, y\\z.exe"_s),
        entry(QString(), QString(), QString(), QString()),
        entry(u"\""_s, u"\","_s, u"a\"\"b"_s, u"\"start"_s),
        entry(u"end\""_s, u",\""_s, u"\",\""_s, u"～①"_s),
        // Every field longer than a piece, and a quote inside one of them.
        entry(QString(70'000, u'名'), QString(70'000, u'k'), QString(70'000, u't') + u'"', QString(70'000, u'/')),
    };
    QCOMPARE(CategoryFile::parse(CategoryFile::format(entries)), entries);
}

// What randomText draws from: only code page 932 text, that plus characters code page 932 cannot
// hold, or ASCII plus code page 932 text that also reads as UTF-8.
enum class Pieces { Cp932, Beyond, Utf8Alike };

// Code page 932 text whose bytes are a UTF-8 character of two or three bytes as well, such as "ﾃカ" (C3 83 4A).
static QString utf8Alike(QRandomGenerator& random) {
    // Draws a code point that UTF-8 writes in two bytes (0x80 to 0x7FF) or three (0x800 up to the
    // surrogates at 0xD800) and keeps only one whose UTF-8 bytes decode strictly as code page 932,
    // drawing again until one does.
    for (;;) {
        const char16_t c =
            static_cast<char16_t>(random.bounded(2) ? random.bounded(0x80, 0x800) : random.bounded(0x800, 0xD800));
        if (std::optional<QString> text = Cp932::decode(QString(QChar(c)).toUtf8()))
            return *text;
    }
}

// A random text of a few pieces: ASCII, half-width katakana, kana, any two-byte character of code page 932 and
// accented Latin letters; with Beyond now and then text that code page 932 cannot hold; with Utf8Alike ASCII and
// code page 932 text that reads as UTF-8 too.
static QString randomText(QRandomGenerator& random, Pieces pieces) {
    static const QString accented = u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝàáâãäåæçèéêëìíîïñòóôõöøùúûüýÿ"_s;
    static const QStringList beyond{u"😀"_s, u"〜"_s, u"€"_s, u"한"_s, u"¢"_s, u"—"_s};
    QString text;
    // bounded(4) gives zero to three pieces, so empty fields are drawn as well.
    for (int piece = random.bounded(4); piece > 0; --piece) {
        // Utf8Alike picks only 0 or 6, ASCII or the default case; Beyond adds case 6 to the six
        // code page 932 cases, which makes it one draw in seven; cases 0 and 1 make ASCII two
        // draws in six.
        const int kind =
            pieces == Pieces::Utf8Alike ? random.bounded(2) * 6 : random.bounded(pieces == Pieces::Beyond ? 7 : 6);
        switch (kind) {
        case 0:
        case 1:
            text += QChar(random.bounded(0x20, 0x7F));
            break;
        case 2:
            // Half-width katakana from 0xFF61 to 0xFF9F, since the upper bound of bounded is
            // excluded.
            text += QChar(random.bounded(0xFF61, 0xFFA0));
            break;
        case 3:
            text += QChar(random.bounded(2) ? random.bounded(0x3041, 0x3094) : random.bounded(0x30A1, 0x30F7));
            break;
        case 4: {
            // A random lead and trail byte; when decode refuses the pair, value_or adds 漢, so this
            // piece always adds a character.
            const int lead = random.bounded(2) ? random.bounded(0x81, 0xA0) : random.bounded(0xE0, 0xFD);
            const char bytes[] = {char(lead), char(random.bounded(0x40, 0xFD))};
            text += Cp932::decode(QByteArrayView(bytes, 2)).value_or(u"漢"_s);
            break;
        }
        case 5:
            text += accented[random.bounded(accented.size())];
            break;
        default:
            text += pieces == Pieces::Utf8Alike ? utf8Alike(random) : beyond[random.bounded(beyond.size())];
        }
    }
    return text;
}

void TestCategoryFile::readsBackExactlyWhatItWrote() {
    // Code page 932 output can be valid UTF-8 as well; whatever the writer chooses, the reader must take it the
    // same way. Either way a file was read, it is written back.
    QRandomGenerator random(932);
    // The kinds follow the file number modulo 4, so the 4000 files are 1000 each of Cp932 and
    // Beyond and 2000 of Utf8Alike.
    const Pieces kinds[] = {Pieces::Cp932, Pieces::Beyond, Pieces::Utf8Alike, Pieces::Utf8Alike};
    for (int file = 0; file < 4000; ++file) {
        QList<CatalogEntry> entries(random.bounded(1, 4));
        for (CatalogEntry& entry : entries) {
            for (int field = 0; field < CatalogEntry::FieldCount; ++field)
                entry[field] = randomText(random, kinds[file % 4]);
        }
        // Each file is written once with each encoding requested; read must give the entries back
        // intact either way, and the encoding found is checked only after the UTF-8 write.
        for (const CategoryFile::Encoding encoding : {CategoryFile::Encoding::Cp932, CategoryFile::Encoding::Utf8}) {
            const QByteArray bytes = CategoryFile::format(entries, encoding);
            CategoryFile::Reading reading;
            QCOMPARE(CategoryFile::read(bytes, reading), entries);
            QVERIFY(reading.intact);
            if (encoding == CategoryFile::Encoding::Utf8)
                QCOMPARE(reading.encoding, CategoryFile::Encoding::Utf8);
        }
    }
}

// LF, CR LF and a lone CR all end a line, the last line needs no line end, and blank lines make no
// entry, so CR then CR LF, or input of nothing but breaks, adds nothing.
void TestCategoryFile::readsLineEndsAndBlankLines() {
    const QList<CatalogEntry> two{entry(u"a"_s, u"b"_s, u"c"_s, u"d"_s), entry(u"e"_s, u"f"_s, u"g"_s, u"h"_s)};
    QCOMPARE(CategoryFile::parse("\"a\",\"b\",\"c\",\"d\"\r\n\"e\",\"f\",\"g\",\"h\"\r\n"), two);
    QCOMPARE(CategoryFile::parse("\"a\",\"b\",\"c\",\"d\"\r\n\"e\",\"f\",\"g\",\"h\""), two);
    QCOMPARE(CategoryFile::parse("\"a\",\"b\",\"c\",\"d\"\n\n\r\n\"e\",\"f\",\"g\",\"h\"\n"), two);
    QCOMPARE(CategoryFile::parse(""), QList<CatalogEntry>());
    QCOMPARE(CategoryFile::parse("\r\n\n"), QList<CatalogEntry>());
    // A lone CR ends a line as well, and no CR stays in a field.
    QCOMPARE(CategoryFile::parse("\"a\",\"b\",\"c\",\"d\"\r\"e\",\"f\",\"g\",\"h\"\r"), two);
    QCOMPARE(CategoryFile::parse("\"a\",\"b\",\"c\",\"d\"\r\r\n\"e\",\"f\",\"g\",\"h\"\r\r\n"), two);
    QCOMPARE(CategoryFile::parse("\r\r\n\r"), QList<CatalogEntry>());
    // One final Ctrl-Z, as old editors end a file, is no entry.
    QCOMPARE(CategoryFile::parse("\"a\",\"b\",\"c\",\"d\"\r\n\"e\",\"f\",\"g\",\"h\"\r\n\x1A"), two);
}

// Every malformed line still gives one entry and keeps its text: missing fields are empty, fields
// past the fourth are joined into it with commas, an unclosed quote takes the rest of the line,
// blanks after a closing quote are dropped, and a closing quote followed by other text stays in
// the field, which goes on to the next quote that closes one. Thus ,,,,, is six empty fields, the
// last three joined into ,, .
void TestCategoryFile::readsMalformedLinesWithoutLosingText_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("unquoted") << QByteArray("a,b, c ,d") << QStringList{"a", "b", " c ", "d"};
    QTest::newRow("mixed") << QByteArray("\"a\",b,\"c\",d") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("one field") << QByteArray("\"only\"") << QStringList{"only", "", "", ""};
    QTest::newRow("two fields") << QByteArray("\"a\",\"b\"") << QStringList{"a", "b", "", ""};
    QTest::newRow("extra fields") << QByteArray("\"a\",\"b\",\"c\",\"d\",\"e\",f")
                                  << QStringList{"a", "b", "c", "d,e,f"};
    QTest::newRow("trailing comma") << QByteArray("\"a\",\"b\",\"c\",\"d\",") << QStringList{"a", "b", "c", "d,"};
    QTest::newRow("empty trailing fields") << QByteArray("a,,,") << QStringList{"a", "", "", ""};
    QTest::newRow("unclosed quote") << QByteArray("\"a\",\"b,c") << QStringList{"a", "b,c", "", ""};
    QTest::newRow("text after closing quote")
        << QByteArray("\"a\"x,\"b\",\"c\",\"d\"") << QStringList{"a\"x,\"b", "c", "d", ""};
    QTest::newRow("blanks after closing quotes")
        << QByteArray("\"a\" ,\"b\"\t,\"c\",\"/x/a.exe\"  ") << QStringList{"a", "b", "c", "/x/a.exe"};
    QTest::newRow("blanks then text after closing quote")
        << QByteArray("\"a\" x,\"b\",\"c\",\"d\"") << QStringList{"a\" x,\"b", "c", "d", ""};
    QTest::newRow("lone quote") << QByteArray("\"") << QStringList{"", "", "", ""};
    QTest::newRow("commas only") << QByteArray(",,,,,") << QStringList{"", "", "", ",,"};
}

void TestCategoryFile::readsMalformedLinesWithoutLosingText() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, fields);
    // Each line gets the CR LF that format writes after every line.
    const QList<CatalogEntry> entries = CategoryFile::parse(line + "\r\n");
    QCOMPARE(entries.size(), 1);
    QCOMPARE((QStringList{entries[0][0], entries[0][1], entries[0][2], entries[0][3]}), fields);
}

void TestCategoryFile::readsUnescapedQuotesLiterally() {
    // Lines written before quotes were doubled hold them bare.
    const QList<CatalogEntry> entries = CategoryFile::parse("\"say \"hi\" now\",\"\",\"\",\"C:\\\"x\\a.exe\"\r\n");
    QCOMPARE(entries, (QList<CatalogEntry>{entry(u"say \"hi\" now"_s, {}, {}, u"C:\\\"x\\a.exe"_s)}));
}

// The address space the process holds, reserved or in use.
static qint64 addressSpace() {
    // Multiplies the first number in /proc/self/statm, the program's size in pages, by the page
    // size; gives -1 when the file cannot be opened, which fails the check that it is positive.
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').constFirst().toLongLong() * ::sysconf(_SC_PAGESIZE);
}

void TestCategoryFile::readsRecurringKindsAndTypesInEveryForm() {
    // Each line twice, so that the second reads texts already met; the same bytes in another form or column are
    // other texts.
    const QStringList lines{u"\"n\",\"ソフト\",\"型\",\"l\""_s, u"\"n\",\"ソフト\""_s,
                            u"\"n\",\"ソフト\" ,\"型\""_s,      u"\"n\",\"ソ\"\"フト\",\"型\""_s,
                            u"\"n\",ソフト,\"型\""_s,           u"\"n\",\"ソフ\",\"ト\",\"l\""_s,
                            u"\"n\",\"ト\",\"ソフ\",\"l\""_s,   u"\"n\",\"ソフト\"x\",\"型\""_s};
    const QList<CatalogEntry> expected{
        entry(u"n"_s, u"ソフト"_s, u"型"_s, u"l"_s), entry(u"n"_s, u"ソフト"_s, {}, {}),
        entry(u"n"_s, u"ソフト"_s, u"型"_s, {}),     entry(u"n"_s, u"ソ\"フト"_s, u"型"_s, {}),
        entry(u"n"_s, u"ソフト"_s, u"型"_s, {}),     entry(u"n"_s, u"ソフ"_s, u"ト"_s, u"l"_s),
        entry(u"n"_s, u"ト"_s, u"ソフ"_s, u"l"_s),   entry(u"n"_s, u"ソフト\"x"_s, u"型"_s, {})};
    // Writes every line twice and expects every entry twice; the same text is then read as code
    // page 932 and as marked UTF-8 with one Reading, and parsed as text, and all three must give
    // the same entries.
    QString text;
    QList<CatalogEntry> twice;
    for (int line = 0; line < lines.size(); ++line) {
        text += lines[line] + u"\r\n"_s + lines[line] + u"\r\n"_s;
        twice << expected[line] << expected[line];
    }
    CategoryFile::Reading reading;
    QCOMPARE(CategoryFile::read(*Cp932::encode(text), reading), twice);
    QCOMPARE(CategoryFile::read("\xEF\xBB\xBF" + text.toUtf8(), reading), twice);
    QCOMPARE(CategoryFile::parseText(text), twice);
}

void TestCategoryFile::blankLinesTakeNoMemoryAhead() {
    // Sixteen million blank lines: one entry reserved for each would take more than a gigabyte.
    const QByteArray bytes(16 << 20, '\n');
    const qint64 before = addressSpace();
    QVERIFY(before > 0);
    const QList<CatalogEntry> entries = CategoryFile::parse(bytes);
    QVERIFY(entries.isEmpty());
    // The input of 16 << 20, that is 16,777,216 line feeds, exists before the first measure, so
    // only what parse takes counts, and it must stay below 256 << 20 bytes, 256 MiB.
    QCOMPARE_LT(addressSpace() - before, qint64(256) << 20);
}

void TestCategoryFile::readsBytesAsTheirDecodedText_data() {
    QTest::addColumn<QByteArray>("bytes");
    // UTF-8 that QByteArrayView::isValidUtf8 refuses, each read as code page 932 where it can be.
    QTest::newRow("overlong") << QByteArray("\"a\xC0\x80\",\"\xE3\x83\xA1\"");
    QTest::newRow("overlong three bytes") << QByteArray("\"\xE0\x80\xAF\"");
    QTest::newRow("surrogate") << QByteArray("\"\xED\xA0\x80\",x");
    QTest::newRow("past U+10FFFF") << QByteArray("\"\xF4\x90\x80\x80\"");
    QTest::newRow("cut off by a quote") << QByteArray("\"\xE3\x83\",\"\xE3\x83\xA1\"");
    QTest::newRow("cut off at the end") << QByteArray("\"\xE3\x83\xA1\",\xE3\x83");
    QTest::newRow("four bytes") << QByteArray("\"\xF0\x9F\x98\x80\",\"\xF4\x8F\xBF\xBF\"");
    QTest::newRow("mark, then invalid") << QByteArray("\xEF\xBB\xBF\"\xE3\x83\xA1\xFF\"");
    QTest::newRow("mark, then code page 932") << QByteArray("\xEF\xBB\xBF\"\x83\x81\"\r\n");
    QTest::newRow("lead byte before a quote") << QByteArray("\"\x83\",\"\x83\x81\"");

    // Files of random pieces, each file in one encoding, some with a stray byte.
    const QList<QByteArray> structure{"\"", "\"", ",", ",", " ", "\t", "\r", "\n", "\r\n", "a", "\\"};
    const QList<QByteArray> cp932{"\x83\x81", "\xB1", "\x81\x60", "\x87\x40", "\x5C", "\x8A\x5C", "\x95\x22"};
    const QList<QByteArray> utf8{"\xE3\x83\xA1", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBD\x9E"};
    const QList<QByteArray> stray{"\xFF", "\x80", "\xA0", "\x83", "\xE3\x83", "\xEF\xBB\xBF"};
    QRandomGenerator random(932);
    for (int file = 0; file < 400; ++file) {
        const QList<QByteArray>& text = file % 2 ? cp932 : utf8;
        QByteArray bytes = file % 7 == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        // From 1 to 39 pieces, since the upper bound of bounded is excluded.
        const int pieces = random.bounded(1, 40);
        for (int piece = 0; piece < pieces; ++piece) {
            const QList<QByteArray>& from = random.bounded(3) == 0 ? text : structure;
            bytes += from[random.bounded(from.size())];
        }
        if (file % 5 == 0)
            bytes.insert(random.bounded(bytes.size() + 1), stray[random.bounded(stray.size())]);
        if (file % 11 == 0)
            bytes += "\x1A";
        QTest::addRow("random %d", file) << bytes;
    }
}

void TestCategoryFile::readsBytesAsTheirDecodedText() {
    // Reading fields straight from the bytes gives what reading the whole decoded text gives.
    QFETCH(QByteArray, bytes);
    CategoryFile::Reading reading;
    CategoryFile::Reading textReading;
    QCOMPARE(CategoryFile::read(bytes, reading), CategoryFile::parseText(CategoryFile::decode(bytes, textReading)));
    // intact must agree as well, and the encoding only where the bytes are intact, as read and
    // decode set it only then.
    QCOMPARE(reading.intact, textReading.intact);
    if (reading.intact)
        QCOMPARE(reading.encoding, textReading.encoding);
}

void TestCategoryFile::writesTheBytesOfTheEncodedText() {
    // Each file as the whole text, quotes doubled and line breaks made blanks, encoded in one go would be.
    const QStringList pieces{u"a"_s,  u"\""_s, u"\r"_s, u"\n"_s, u","_s,      u" "_s,      u"メモ帳"_s,
                             u"～"_s, u"〜"_s, u"é"_s,  u"😀"_s,  u"\xD800"_s, u"\xDC00"_s, u"\\"_s};
    QRandomGenerator random(932);
    for (int file = 0; file < 400; ++file) {
        // Zero to three entries with up to five pieces a field; files whose number is a multiple
        // of 3, one in three, also draw from the later pieces, among them characters code page 932
        // cannot hold and lone surrogates.
        QList<CatalogEntry> entries(random.bounded(4));
        QString text;
        for (CatalogEntry& entry : entries) {
            for (int field = 0; field < CatalogEntry::FieldCount; ++field) {
                for (int piece = random.bounded(6); piece > 0; --piece) {
                    // Mostly text that code page 932 holds, so that most files are written in it.
                    entry[field] += pieces[random.bounded(file % 3 ? 7 : pieces.size())];
                }
                QString quoted = entry[field];
                quoted.replace(u'"', u"\"\""_s).replace(u'\r', u' ').replace(u'\n', u' ');
                // The first field opens with a quote alone, each later one with a comma and a
                // quote.
                text += (field ? u",\""_s : u"\""_s) + quoted + u'"';
            }
            text += u"\r\n"_s;
        }
        const std::optional<QByteArray> cp932 = Cp932::encode(text);
        // The whole text encoded in code page 932 when it all converts, otherwise its UTF-8 behind
        // a byte order mark; no mix of the two within one file.
        QCOMPARE(CategoryFile::format(entries), cp932 ? *cp932 : "\xEF\xBB\xBF" + text.toUtf8());
    }
}

// Takes every row of readsBytesAsTheirDecodedText and adds rows whose change of encoding, damage,
// mark or Ctrl-Z falls far from the start. Each ASCII block is 20 lines of 32 bytes, so 640 bytes
// come before the change.
void TestCategoryFile::readsInPiecesAsFromTheWholeBytes_data() {
    readsBytesAsTheirDecodedText_data();
    QByteArray ascii;
    for (int line = 0; line < 20; ++line)
        ascii += "\"name\",\"kind\",\"type\",\"C:\\path\"\r\n";
    QTest::newRow("code page 932 after the first pieces") << ascii + "\"\x83\x81\",\"\x95\x22\"\r\n" + ascii;
    QTest::newRow("UTF-8 after the first pieces") << ascii + "\"\xE3\x83\xA1\"\n" + ascii;
    QTest::newRow("damaged after the first pieces") << ascii + "\"\xFF\"\r\n" + ascii;
    QTest::newRow("a line longer than many pieces")
        << "\"" + QByteArray(100, 'a') + "\xE3\x83\xA1\",\"" + QByteArray(50, ',') + "\"\r\n\"b\"";
    // Read in time that grows with the line: a piece at a time, the line's bytes are never searched again.
    QTest::newRow("a line of 200 KB in code page 932 after 1 KB of ASCII")
        << "\"" + QByteArray(1000, 'a') + QByteArray("\x83\x81").repeated(100'000) + "\"\r\n\"b\"";
    QTest::newRow("a line of 300 KB in UTF-8")
        << "\"" + QByteArray("\xE3\x83\xA1").repeated(100'000) + "\xF0\x9F\x98\x80\"\r\n";
    QTest::newRow("a long line whose first character of code page 932 is cut")
        << "\"" + QByteArray(30, 'a') + "\xE3\x83" + QByteArray(30, 'a') + "\"";
    QTest::newRow("two marks and a Ctrl-Z") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\"a\"\r\n\x1A");
    QTest::newRow("Ctrl-Z inside, not at the end") << QByteArray("\"a\x1A\"\r\n\x1A\r\n");
}

void TestCategoryFile::readsInPiecesAsFromTheWholeBytes() {
    // Lines, characters, CR LF pairs and marks cut at every place a piece can end.
    QFETCH(QByteArray, bytes);
    CategoryFile::Reading wholeReading;
    const QList<CatalogEntry> whole = CategoryFile::read(bytes, wholeReading);
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // One-byte pieces cut the bytes after every byte, 7, 8 and 11 cut them at shifting offsets,
    // and 64 KiB takes most rows in one piece; the same open device serves every read and digest.
    for (const qsizetype pieceSize : {1, 7, 8, 11, 64 * 1024}) {
        CategoryFile::Reading reading;
        QCOMPARE(CategoryFile::read(device, reading, pieceSize), whole);
        QCOMPARE(reading.intact, wholeReading.intact);
        // The hash of the bytes read is that of the file, whichever reading it took.
        QCOMPARE(reading.digest, CategoryFile::digest(bytes, std::max<qsizetype>(pieceSize, 6)));
        QCOMPARE(CategoryFile::digest(device, std::max<qsizetype>(pieceSize, 6)), reading.digest);
        if (reading.intact)
            QCOMPARE(reading.encoding, wholeReading.encoding);
    }
}

// Gives its bytes up to failAt, then fails, as a disk might; at most `most` bytes a read, as a pipe might.
class FailingDevice : public QIODevice {
public:
    FailingDevice(QByteArray bytes, qint64 failAt, qint64 most = std::numeric_limits<qint64>::max())
        : m_bytes(std::move(bytes)), m_failAt(failAt), m_most(most) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Once the position reaches failAt, every read fails with -1; before that, a read stops at
        // failAt, at `most` bytes or at the end of the data, whichever comes first.
        if (pos() >= m_failAt)
            return -1;
        const qint64 size = std::min({maxSize, m_most, m_failAt - pos(), m_bytes.size() - pos()});
        std::copy_n(m_bytes.constData() + pos(), size, data);
        return size;
    }
    // Writing always fails; the tests open the device read-only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_failAt;
    qint64 m_most;
};

void TestCategoryFile::aFailingReadGivesNoEntries() {
    // In the first encoding tried, in the second, and while the start is looked at for marks.
    const QByteArray lines = QByteArray("\"a\",\"b\"\r\n").repeated(100);
    // Plain ASCII lines of 9 bytes, 900 in all, and the same after a first line of non-ASCII
    // bytes; each fails at its start, after 700 bytes and 2 bytes before its end.
    for (const QByteArray& bytes : {lines, "\"\x83\x81\"\r\n" + lines}) {
        for (const qint64 failAt : {qint64(0), qint64(700), bytes.size() - 2}) {
            FailingDevice device(bytes, failAt);
            // Unbuffered, so every read of the device goes to readData and meets the failure
            // there.
            QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
            CategoryFile::Reading reading;
            // A failure anywhere gives no value at all, not the entries read before it.
            QCOMPARE(CategoryFile::read(device, reading, 64), std::nullopt);
        }
    }
}

void TestCategoryFile::aDeviceGivingFewBytesAReadIsReadWhole() {
    // Its marks too: the first field of a marked file holds no mark.
    const QByteArray bytes("\xEF\xBB\xBF\"a\"\r\n");
    // failAt is never reached and each read gives one byte, so even the three-byte mark arrives
    // over three reads.
    FailingDevice device(bytes, std::numeric_limits<qint64>::max(), 1);
    QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    CategoryFile::Reading reading;
    QCOMPARE(CategoryFile::read(device, reading), CategoryFile::parse(bytes));
}

// Runs the tests with a core application only, as they need no display.
QTEST_GUILESS_MAIN(TestCategoryFile)
#include "tst_category_file.moc"
