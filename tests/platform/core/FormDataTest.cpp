// Tests of the stored form data reader and writer.
#include "platform/core/FormDataReader.h"
#include "platform/core/FormDataWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Sample = "SCU01\n"
                           "object MainForm: TMainForm\n"
                           "  Caption = 'QX ''Editor'''\n"
                           "  ClientWidth = 390\n"
                           "  Position = poScreenCenter\n"
                           "  BorderIcons = [biSystemMenu, biMinimize]\n"
                           "  Font = 'Helv' 8\n"
                           "  Color = 0x8000001A\n"
                           "  Lines = ('One', 'It''s')\n"
                           "  Menu = MainMenu\n"
                           "  OnCreate = MainFormOnCreate\n"
                           "  resource rnIcon = hex '00A1B2FF'\n"
                           "  resource rnEmpty = hex ''\n"
                           "  object MainMenu: TMainMenu\n"
                           "    object FileMenu: TMenuItem\n"
                           "      Caption = '~File'\n"
                           "      object FileNewMI: TMenuItem\n"
                           "        Caption = '~New\\tCtrl+N'\n"
                           "        ShortCut = 0x126E\n"
                           "        OnClick = FileNewMIOnClick\n"
                           "      end\n"
                           "    end\n"
                           "  end\n"
                           "end\n"
                           "SCU01\n"
                           "object FindForm: TFindForm\n"
                           "end\n";

TEST(FormData, ReadsTheTreeAndWritesTheSameTextBack) {
    const TFormData data = ReadFormData(Sample, "test.form");

    // ASSERT stops the test here, since the indexing below would run past a shorter vector.
    ASSERT_EQ(data.Forms.size(), 2u);
    const TFormObject& main = data.Forms[0];
    EXPECT_EQ(main.Name, "MainForm");
    EXPECT_EQ(main.ClassName, "TMainForm");
    EXPECT_EQ(main.Line, 2);
    // Resources and child objects are kept in lists of their own, so the nine properties run from
    // Caption to OnCreate.
    ASSERT_EQ(main.Properties.size(), 9u);
    EXPECT_EQ(main.Properties[0].Name, "Caption");
    // A doubled quote inside a string stands for one quote.
    EXPECT_EQ(main.Properties[0].Value.AsString(), "QX 'Editor'");
    EXPECT_EQ(main.Properties[0].Line, 3);
    EXPECT_EQ(main.Properties[5].Value.AsInteger(), 0x8000001A);
    EXPECT_EQ(main.Properties[7].Value.AsIdentifier(), "MainMenu");
    ASSERT_EQ(main.Resources.size(), 2u);
    EXPECT_EQ(main.Resources[0].Name, "rnIcon");
    EXPECT_EQ(main.Resources[0].Data, (std::vector<std::uint8_t>{0x00, 0xA1, 0xB2, 0xFF}));
    EXPECT_EQ(main.Resources[0].Line, 12);
    EXPECT_TRUE(main.Resources[1].Data.empty());
    // Follows MainForm, MainMenu, FileMenu, FileNewMI. Using at() turns a missing level into an
    // exception instead of an invalid read.
    const TFormObject& item = main.Children.at(0).Children.at(0).Children.at(0);
    EXPECT_EQ(item.Name, "FileNewMI");
    EXPECT_EQ(item.Line, 17);
    EXPECT_EQ(item.Properties[0].Value.AsString(), "~New\\tCtrl+N");
    // The backslash and the t stay two separate characters and are not turned into a tab: 4 for
    // ~New, 2 for \t and 6 for Ctrl+N make 12.
    EXPECT_EQ(item.Properties[0].Value.AsString().size(), 12u);
    EXPECT_EQ(data.Forms[1].Name, "FindForm");
    EXPECT_TRUE(data.Forms[1].Properties.empty());

    EXPECT_EQ(WriteFormData(data), Sample);
}

TEST(FormData, ReadsLooseLayoutAndWritesItCanonically) {
    // Mixes line ends, blank lines, tabs, odd indentation and keyword case, and has no line break
    // after the last end. The reader accepts all of these, and the writer restores one layout.
    const std::string loose = "\r\n"
                              "SCU01\r\n"
                              "\n"
                              "OBJECT  Form1 :TForm1  \r\n"
                              "\tWidth=0x0a\r\n"
                              "      Resource rnX =  HEX 'abcd'\r\n"
                              "  object Button1: TButton\n"
                              "  End\n"
                              "end";
    const std::string canonical = "SCU01\n"
                                  "object Form1: TForm1\n"
                                  "  Width = 0x0A\n"
                                  "  resource rnX = hex 'ABCD'\n"
                                  "  object Button1: TButton\n"
                                  "  end\n"
                                  "end\n";
    const TFormData data = ReadFormData(loose, "loose.form");
    EXPECT_EQ(data.Forms.at(0).Properties.at(0).Line, 5);
    EXPECT_EQ(WriteFormData(data), canonical);
    EXPECT_EQ(ReadFormData(canonical, "canonical.form"),
              ReadFormData(WriteFormData(data), "again"));
}

// The equals sign after the word decides: "end = 1" is a property, while "end" alone closes the
// object.
TEST(FormData, KeywordsAsPropertyNamesStayProperties) {
    const std::string text = "SCU01\n"
                             "object Form1: TForm1\n"
                             "  end = 1\n"
                             "  object = 2\n"
                             "  resource = 'r'\n"
                             "end\n";
    const TFormData data = ReadFormData(text, "keywords.form");
    EXPECT_EQ(data.Forms.at(0).Properties.size(), 3u);
    EXPECT_EQ(WriteFormData(data), text);
}

TEST(FormData, ReportsErrorsWithTheLineAndTheCause) {
    struct TCase {
        const char* Text;
        int Line;
        const char* Cause;
    };
    const TCase cases[] = {
        {"", 1, "Unexpected end of the data: Expected SCU01"},
        {"\n\n", 3, "Unexpected end of the data: Expected SCU01"},
        {"object A: TA\nend\n", 1, "Expected SCU01"},
        {"SCU01\n", 2, "Unexpected end of the data: Expected an object after SCU01"},
        {"SCU01\nWidth = 1\n", 2, "Expected an object after SCU01"},
        {"SCU01\nobject A: TA\n  Width = 1\n", 4,
         "Unexpected end of the data: Object A of line 2 lacks its end"},
        {"SCU01\nobject A: TA\n  object B: TB\nend\n", 5,
         "Unexpected end of the data: Object A of line 2 lacks its end"},
        {"SCU01\nobject A: TA\nend\nend\n", 4, "Expected SCU01"},
        {"SCU01\nobject A TA\nend\n", 2, "Expected ':' after the object's name"},
        {"SCU01\nobject 1A: TA\nend\n", 2, "Expected the object's name"},
        {"SCU01\nobject A: \nend\n", 2, "Expected the class name of A"},
        {"SCU01\nobject A: TA x\nend\n", 2, "Unexpected text after the class name: x"},
        {"SCU01\nobject A: TA\n  Width 1\nend\n", 3, "Expected '=' after Width"},
        {"SCU01\nobject A: TA\n  = 1\nend\n", 3,
         "Expected a property, a resource, an object or end"},
        {"SCU01\nobject A: TA\n  9Lives = 1\nend\n", 3, "Not a property name: 9Lives"},
        {"SCU01\nobject A: TA\n  Caption = 'open\nend\n", 3, "Caption: Unterminated string"},
        {"SCU01\nobject A: TA\n  Width =\nend\n", 3, "Width: Expected a value"},
        {"SCU01\nobject A: TA\n  resource r = hex 'ABC'\nend\n", 3,
         "Odd number of hex digits in a resource"},
        {"SCU01\nobject A: TA\n  resource r = hex 'XY'\nend\n", 3,
         "Invalid hex digit in a resource"},
        {"SCU01\nobject A: TA\n  resource r = 'AB'\nend\n", 3, "Expected hex '...' for resource r"},
        {"SCU01\nobject A: TA\n  resource r = hex 'AB\nend\n", 3,
         "Expected hex '...' for resource r"},
        {"SCU01\nobject A: TA\n  resource = hex 'AB'\nend\n", 3,
         "resource: Unexpected text after the value: 'AB'"},
        {"SCU01\nobject A: TA\n  resource r hex 'AB'\nend\n", 3, "Expected '=' after resource r"},
        {"SCU01\nobject A: TA\n  resource r = hex ''\n  resource R = hex ''\nend\n", 4,
         "Resource R appears twice"},
    };
    for (const TCase& c : cases) {
        try {
            ReadFormData(c.Text, "bad.form");
            // ADD_FAILURE records the missing exception and lets the loop go on, where FAIL would
            // leave the test at the first bad case.
            ADD_FAILURE() << c.Text;
        } catch (const EFormDataError& e) {
            EXPECT_EQ(e.Line(), c.Line) << c.Text;
            EXPECT_EQ(e.Cause(), c.Cause) << c.Text;
            // The full message is the source name passed to ReadFormData, the line and the cause
            // joined together.
            EXPECT_EQ(e.Message(), "bad.form, line " + std::to_string(c.Line) + ": " + c.Cause);
        }
    }
}

TEST(FormData, EveryCutOfTheSampleIsReadOrRefusedCleanly) {
    // Searching from position 1 skips the header at position 0 and finds the second one, so the
    // first form is left as a complete block. With both forms, a cut just after the first would be
    // valid data and break the check below.
    const std::string oneBlock = Sample.substr(0, Sample.find("SCU01", 1));
    const TFormData whole = ReadFormData(oneBlock, "whole.form");
    for (std::size_t n = 0; n < oneBlock.size(); ++n) {
        const std::string cut = oneBlock.substr(0, n);
        try {
            // A cut that can be read has to give the whole tree, never a silently shortened one.
            // That is possible just for n = size - 1, where the final line break alone is missing.
            // An exception other than EFormDataError escapes the catch and fails the test.
            EXPECT_EQ(ReadFormData(cut, "cut.form"), whole) << n;
            EXPECT_GE(n, oneBlock.size() - 1);
        } catch (const EFormDataError&) {
        }
    }
}

TEST(FormData, RefusesObjectsNestedTooDeeply) {
    std::string text = "SCU01\n";
    for (int i = 0; i < 65; ++i)
        text += "object A" + std::to_string(i) + ": TA\n";
    try {
        ReadFormData(text, "deep.form");
        FAIL();
    } catch (const EFormDataError& e) {
        EXPECT_EQ(e.Line(), 66);
        EXPECT_EQ(e.Cause(), "Objects nested more than 64 deep");
    }
}

TEST(FormData, WriterRefusesWhatTheTextCannotHold) {
    TFormData data;
    // The zero is the source line, which plays no part in writing; the empty braces leave the form
    // without properties, resources or children.
    data.Forms.push_back({"Form1", "TForm1", 0, {}, {}, {}});
    // A value must fit on its line, so a string with a line break is refused.
    data.Forms[0].Properties.push_back({"Caption", TFormValue::String("a\nb"), 0});
    EXPECT_THROW(WriteFormData(data), EConvertError);
    // Each fault is removed before the next is added, so each exception has a single possible
    // cause.
    data.Forms[0].Properties.clear();
    // A blank in the name would make the resource line unreadable for the reader.
    data.Forms[0].Resources.push_back({"rn Bad", {}, 0});
    EXPECT_THROW(WriteFormData(data), EConvertError);
    data.Forms[0].Resources.clear();
    data.Forms[0].Name = "";
    EXPECT_THROW(WriteFormData(data), EConvertError);
}

} // namespace
