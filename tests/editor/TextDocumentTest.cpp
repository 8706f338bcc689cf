// The document's text apart from any window: line ends, chunks, reading a file, and the
// copies into and out of the edit engine.
#include "editor/TextDocument.h"

#include "EditorTestSupport.h"

#include "platform/mle/TMleEngine.h"
#include "platform/os/DosFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The document's way into the edit engine and back, as opening and saving take it: the
// engine takes the read buffer and converts it in place.
std::string LoadAndExport(const std::string& File, TTextFormat& Format) {
    // Detection runs on the original bytes and the result goes to the caller as well as to the
    // import and the export, so the text leaves the engine in the form it came in.
    Format = DetectedTextFormat(File.data(), static_cast<std::int64_t>(File.size()));
    TMleBuffer buffer;
    EXPECT_TRUE(buffer.Allocate(File.size()));
    std::copy(File.begin(), File.end(), buffer.Data());
    TMleEngine engine;
    ImportText(engine, buffer, Format);
    // The import takes the buffer over, so the caller's buffer no longer holds a block once it
    // returns.
    EXPECT_EQ(buffer.Data(), nullptr);
    return std::string(ExportText(engine, Format, 0, engine.QueryTextLength()).View());
}

} // namespace

// A line feed counts as tfUnix only when some byte other than CR stands before it. One at offset 0
// has nothing before it and gives tfDOS, as does text without any line feed.
TEST(DetectTextFormatTest, TheFirstLineFeedDecides) {
    struct TCase {
        std::string Text;
        TTextFormat Expected;
    };
    // The three long cases pin how far detection looks. A line feed at offset 65535 still decides,
    // one at offset 65536 is out of reach and leaves tfDOS. With 65534 letters, CR LF fills the
    // last two offsets looked at.
    const TCase cases[] = {
        {"a\r\nb", tfDOS},
        {"a\nb\r\n", tfUnix},
        {"\nabc", tfDOS},
        {"\r\n", tfDOS},
        {"x\n", tfUnix},
        {"", tfDOS},
        {"\n", tfDOS},
        {"no line end", tfDOS},
        {std::string(65536, 'a') + "\n", tfDOS},
        {std::string(65535, 'a') + "\n", tfUnix},
        {std::string(65534, 'a') + "\r\n", tfDOS},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.size());
        EXPECT_EQ(DetectedTextFormat(c.Text.data(), static_cast<std::int64_t>(c.Text.size())),
                  c.Expected);
    }
    EXPECT_EQ(MLMFormat(tfDOS), MLFIE_CFTEXT);
    EXPECT_EQ(MLMFormat(tfUnix), MLFIE_NOTRANS);
}

TEST(ImportChunkTest, ChunksNeverSplitALineEndOrACharacter) {
    struct TCase {
        const char* What;
        std::string Text;
        std::size_t Expected;
    };
    // The byte after the fill lands at offset 65279, the last one below the limit of 65280. A unit
    // starting there is taken whole: CR LF ends the chunk at 65281, a three-byte character at
    // 65282. A lone CR, a stray continuation byte or a sequence the text cuts short counts as one
    // byte and ends it at 65280.
    const std::string fill(65279, 'a');
    const TCase cases[] = {
        {"short text whole", "abc\r\ndef", 8},
        {"plain text cut at the limit", std::string(70000, 'a'), 65280},
        {"CR LF across the limit", fill + "\r\n" + "rest", 65281},
        {"CR alone at the limit", fill + "\rx", 65280},
        {"CR at the text's end", fill + "\r", 65280},
        {"three-byte character across the limit", fill + "\xE2\x82\xAC" + "z", 65282},
        {"stray continuation byte", fill + "\x82" + "zz", 65280},
        {"cut sequence at the text's end", fill + "\xE2\x82", 65280},
        {"sequence ending at the limit", std::string(65278, 'a') + "\xC3\xA9" + "z", 65280},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ImportChunkLength(c.Text.data(), c.Text.data() + c.Text.size()), c.Expected);
    }
}

TEST(ImportChunkTest, ChunksCoverEveryByteOnce) {
    std::string text;
    // The mix of two-byte line ends, four-byte characters, invalid bytes and plain letters shifts
    // what stands at each chunk's limit.
    for (int i = 0; text.size() < 300000; ++i)
        text += i % 7 == 0 ? "\r\n" : i % 5 == 0 ? "\xF0\x9F\x98\x80" : i % 3 == 0 ? "\xFF" : "ab";
    std::size_t pos = 0;
    int chunks = 0;
    while (pos < text.size()) {
        const std::size_t length = ImportChunkLength(text.data() + pos, text.data() + text.size());
        // A zero length would keep the loop from ending, so this has to stop the test rather than
        // only record a failure.
        ASSERT_GT(length, 0u);
        // The longest chunk comes from a four-byte character starting at offset 65279, which ends
        // at 65283.
        ASSERT_LE(length, 65283u);
        pos += length;
        EXPECT_FALSE(pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n');
        ++chunks;
    }
    EXPECT_EQ(pos, text.size());
    // Four chunks of at most 65283 bytes reach only 261132, so 300000 bytes need at least five.
    EXPECT_GE(chunks, 5);
}

namespace {

// The chunk end by walking every character from the chunk's start.
std::size_t WalkedChunkLength(const char* Start, const char* End) {
    const char* limit = Start + std::min<std::size_t>(65280, End - Start);
    const char* p = Start;
    while (p < limit) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte == '\r') {
            ++p;
            // The check is against End and not the limit, so a CR at offset 65279 still takes the
            // LF at 65280 with it.
            if (p < End && *p == '\n')
                ++p;
            continue;
        }
        std::size_t length = 1;
        // Bytes outside these lead ranges, such as 0x80, 0xC0 or 0xFF, keep length 1 and are
        // stepped over singly.
        if (byte >= 0xC2 && byte <= 0xDF)
            length = 2;
        else if (byte >= 0xE0 && byte <= 0xEF)
            length = 3;
        else if (byte >= 0xF0 && byte <= 0xF4)
            length = 4;
        // The length test comes first and stops the loop below from reading past End when the text
        // cuts a sequence short.
        bool whole = static_cast<std::size_t>(End - p) >= length;
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(p[i]) & 0xC0) == 0x80;
        // A broken sequence advances by its lead byte alone, and the bytes after it are then
        // judged on their own. With E2 82 at the end of the text, that makes two steps of one
        // byte.
        p += whole ? length : 1;
    }
    return static_cast<std::size_t>(p - Start);
}

} // namespace

// Random bytes rich in line ends, lead and continuation bytes, cut at every offset near
// the chunk's limit: the chunk ends where a walk over every character ends.
TEST(ImportChunkTest, ChunksEndWhereAWalkOverEveryCharacterEnds) {
    const unsigned char alphabet[] = {'a',  '\r', '\n', 0x80, 0x82, 0xBF,
                                      0xC3, 0xE2, 0xF0, 0xF4, 0xC0, 0xFF};
    // The fixed seed gives the same bytes on every run, so a failing round and cut can be
    // repeated.
    std::mt19937 rng(3);
    for (int round = 0; round < 60; ++round) {
        std::string text(65300, 'a');
        // Only offsets 65260 to 65299 are random, on both sides of the limit at 65280. The plain
        // letters before them cannot affect where a chunk ends.
        for (std::size_t i = 65260; i < text.size(); ++i)
            text[i] = static_cast<char>(alphabet[rng() % sizeof alphabet]);
        // Cuts up to 65280 leave text that fits in one chunk whole. The later ones end the text
        // within a unit that may cross the limit.
        for (std::size_t cut = 65270; cut <= text.size(); ++cut) {
            const char* end = text.data() + cut;
            ASSERT_EQ(ImportChunkLength(text.data(), end), WalkedChunkLength(text.data(), end))
                << "round " << round << ", cut " << cut;
        }
    }
}

TEST(DocumentRoundTripTest, OpenAndSaveWithoutEditsKeepEveryByte) {
    std::string large;
    // Each line is 16 bytes, with a two-byte character right before the CR LF, and 12500 of them
    // make 200000 bytes, more than three chunks.
    while (large.size() < 200000)
        large += "line of text\xC3\xA9\r\n";
    // The CR sits at offset 65279 and its LF at 65280, so a chunk cut strictly at the limit would
    // part them.
    std::string crAtChunkEnd(65279, 'a');
    crAtChunkEnd += "\r\nafter";
    // The NUL case passes its length of 7, since a string built from the bare literal would end at
    // the first NUL. In the lone CR case the first line feed follows a 'b', which makes the file
    // tfUnix, and the later CR CR LF must come back unchanged.
    const struct {
        const char* What;
        std::string Bytes;
        TTextFormat Format;
    } cases[] = {
        {"empty", "", tfDOS},
        {"CR LF with final break", "one\r\ntwo\r\n", tfDOS},
        {"CR LF without final break", "one\r\ntwo", tfDOS},
        {"LF with final break", "one\ntwo\n", tfUnix},
        {"LF without final break", "one\ntwo", tfUnix},
        {"NUL bytes", std::string("a\0b\nc\0\n", 7), tfUnix},
        {"invalid UTF-8", "\xFF\xFE\x80 x\n\xC3(\n\xE2\x82\n", tfUnix},
        {"byte order mark", "\xEF\xBB\xBFhead\r\nbody\r\n", tfDOS},
        {"lone CR in a LF file", "a\rb\nc\r\r\n", tfUnix},
        {"many chunks", large, tfDOS},
        {"CR LF across the first chunk's end", crAtChunkEnd, tfDOS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TTextFormat format = tfDOS;
        const std::string saved = LoadAndExport(c.Bytes, format);
        EXPECT_EQ(format, c.Format);
        // Comparing inside EXPECT_TRUE keeps a large text out of the failure message, which gives
        // the two sizes instead.
        EXPECT_TRUE(saved == c.Bytes) << saved.size() << " bytes against " << c.Bytes.size();
    }
}

TEST(ReadFileTextTest, ReadsWhatTheFileHoldsAndRefusesImpossibleSizes) {
    TTempDir dir;
    const std::string name = dir.File("data.bin");
    const std::string bytes("x\0y\r\n\xFF", 6);
    WriteText(name, bytes);
    HFILE file = 0;
    ULONG action = 0;
    ASSERT_EQ(DosOpen(name, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READONLY),
              NO_ERROR);
    TMleBuffer text;
    // The size asked for may exceed what the file holds: 100 bytes are requested, the 6 present
    // are returned, and that is no error.
    EXPECT_EQ(ReadFileText(file, 100, text), NO_ERROR);
    EXPECT_TRUE(text.View() == bytes);
    // The buffer still holds the first read here, so the check after this one shows that a refused
    // size leaves it empty and not with old text.
    EXPECT_EQ(ReadFileText(file, std::uint64_t(1) << 62, text), ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(text.Size(), 0u);
    EXPECT_EQ(DosClose(file), NO_ERROR);
}

// Offsets and lengths count a line end as one character, whatever form is exported. Offset 4 with
// length 4 covers "two" and its line end, which is four bytes as tfUnix and five as tfDOS.
TEST(ExportTextTest, ARangeComesOutInTheDocumentsLineEnds) {
    TMleEngine engine;
    ImportText(engine, "one\ntwo\nthree", tfUnix);
    EXPECT_EQ(ExportText(engine, tfDOS, 0, engine.QueryTextLength()).View(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(ExportText(engine, tfDOS, 4, 4).View(), "two\r\n");
    EXPECT_EQ(ExportText(engine, tfUnix, 4, 4).View(), "two\n");
    EXPECT_EQ(ExportText(engine, tfUnix, 8, 0).View(), "");
    std::string large(200000, 'x');
    large[100000] = '\n';
    TMleEngine big;
    ImportText(big, large, tfUnix);
    // The range starts ten characters before the line feed at 100000 and ends nine after it.
    EXPECT_EQ(ExportText(big, tfUnix, 99990, 20).View(), large.substr(99990, 20));
    EXPECT_EQ(ExportText(big, tfDOS, 0, big.QueryTextLength()).Size(), large.size() + 1);
    // Every character a line end, across export chunks and ending the text: the block is
    // exactly the exported length and full.
    TMleEngine ends;
    // The 70001 line ends double to 140002 bytes, the greatest growth an export can meet, so a
    // capacity equal to that size shows that nothing extra was allocated.
    ImportText(ends, std::string(70001, '\n'), tfUnix);
    std::string crLfs;
    for (int i = 0; i < 70001; ++i)
        crLfs += "\r\n";
    const TMleBuffer exported = ExportText(ends, tfDOS, 0, ends.QueryTextLength());
    EXPECT_EQ(exported.Capacity(), crLfs.size());
    EXPECT_TRUE(exported.View() == crLfs);
}

// The pieces a save takes of the exported text, each as long as it came.
std::vector<std::string> SavedPieces(TSaveSource& Source) {
    std::vector<std::string> pieces;
    for (;;) {
        std::string_view piece;
        EXPECT_EQ(Source.Next(piece), 0);
        if (piece.empty())
            return pieces;
        pieces.emplace_back(piece);
    }
}

// In the first case the exported text is "ab", CR LF, "cd". A piece of 3 would end between CR and
// LF, so it stops at "ab" and the line end opens the next piece, giving 2, 3 and 1 bytes.
TEST(ExportedTextTest, PiecesNeverSplitALineEndAndComeToTheWholeText) {
    const struct {
        const char* What;
        std::string Text;
        TTextFormat Format;
        std::size_t PieceSize;
        std::vector<std::string> Pieces;
    } cases[] = {
        {"CR LF that would straddle two pieces", "ab\ncd", tfDOS, 3, {"ab", "\r\nc", "d"}},
        {"piece ending exactly at a line end", "abc\nde\n", tfDOS, 5, {"abc\r\n", "de\r\n"}},
        {"line ends only", "\n\n\n", tfDOS, 3, {"\r\n", "\r\n", "\r\n"}},
        {"LF form, cut anywhere", "ab\ncd", tfUnix, 3, {"ab\n", "cd"}},
        {"empty text", "", tfDOS, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TMleEngine engine;
        ImportText(engine, c.Text, tfUnix);
        TExportedText text(engine, c.Format, 0, engine.QueryTextLength(), c.PieceSize);
        const std::string whole(ExportText(engine, c.Format, 0, engine.QueryTextLength()).View());
        // The size is asked for before any piece is taken, so it has to be known without running
        // through the source.
        EXPECT_EQ(text.Size(), whole.size());
        EXPECT_EQ(SavedPieces(text), c.Pieces);
    }
    // Pieces of the save's own size, each made of several export chunks, over a text whose
    // line ends fall on every kind of boundary.
    std::string large;
    // Line lengths run from 0 to 96 and repeat, which moves the line ends against the piece
    // boundaries.
    for (std::size_t line = 0; large.size() < 3 * SavePieceSize; ++line)
        large += std::string(line % 97, 'x') + "\n";
    TMleEngine engine;
    ImportText(engine, large, tfUnix);
    TExportedText text(engine, tfDOS, 0, engine.QueryTextLength());
    const std::vector<std::string> pieces = SavedPieces(text);
    // The text already fills three pieces with single line feeds. The CR added to each line, about
    // one byte in fifty, pushes it into a fourth.
    ASSERT_EQ(pieces.size(), 4u);
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_LE(piece.size(), SavePieceSize);
        joined += piece;
    }
    EXPECT_EQ(joined.size(), text.Size());
    EXPECT_TRUE(joined == ExportText(engine, tfDOS, 0, engine.QueryTextLength()).View());
}

TEST(NameExistsTest, AnyEntryCounts) {
    TTempDir dir;
    const std::string file = dir.File("notes.txt");
    WriteText(file, "x");
    EXPECT_TRUE(NameExists(file));
    EXPECT_TRUE(NameExists(dir.Path().string()));
    EXPECT_FALSE(NameExists(dir.File("missing.txt")));
    // A missing parent directory simply means the name does not exist.
    EXPECT_FALSE(NameExists(dir.File("missing/notes.txt")));
}
