// The editor's loading in chunks and its change-all, for the edit engine and the edit control
// alike (both offer the same import, search and insert calls).
#pragma once

#include "platform/mle/TMleEngine.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t ChunkLimit = 65280;

// Imports text in the editor's chunks: at most the limit, a CR LF and a UTF-8 character never
// split.
template <class TEditor> void ImportChunks(TEditor& editor, const std::vector<char>& text) {
    IPT ipt = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + ChunkLimit);
        if (end < text.size() && text[end - 1] == '\r' && text[end] == '\n') {
            ++end;
        }
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
        editor.SetImportExport(text.data() + start, end - start);
        editor.Import(ipt, end - start);
        start = end;
    }
}

// The editor's change-all: search, insert over the match, collapse at the cursor.
template <class TEditor>
int ReplaceAll(TEditor& editor, const char* find, const std::string& replacement) {
    editor.SetSel(0, 0);
    int count = 0;
    for (;;) {
        TMleSearch search{find, -1, -1, 0};
        if (!editor.Search(MLFSEARCH_SELECTMATCH, search)) {
            return count;
        }
        editor.Insert(replacement);
        IPT cursor = editor.QuerySel(MLFQS_CURSORSEL);
        editor.SetSel(cursor, cursor);
        ++count;
    }
}
