/*
 * Checks text from its source to its place on screen: markup, fitting and wrapping, links and
 * carets, and translated terms. Most cases build a Text under a new Canvas from YAML and ask it
 * for the outcome, while the fitting test drives TextLayout directly to see the individual items.
 * Terms keeps the chosen language outside the Text, which has to follow when it changes.
 */
#include "engine/Text/Text.h"

#include "engine/Text/Markup.h"
#include "engine/Text/TextLayout.h"
#include "tests/Support/EngineTest.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

class TextTest : public EngineTest {
protected:
    // The YAML must give its root node a Text, since the component is dereferenced without a
    // check.
    Text& Make(const std::string& yaml) { return *Build(yaml, Build("Canvas: {}"))->GetComponent<Text>(); }
};

TEST_F(TextTest, BestFitNeverSpills) {
    const Rect area{{0, 0}, {300, 120}};
    for (const char* text : {"Play", "Pop all the bubbles before you run out of shots, or lose a heart!",
                             "Donaudampfschifffahrtsgesellschaftskapitänswitwenrente",
                             "すべてのバブルを割ってください。すべてのバブルを！", "one\ntwo\nthree\nfour",
                             "<size=300%>9</size> <sprite name=Coin><sprite name=Coin>"}) {
        TextLayout layout(text, {.size = 80}, 0);
        layout.Place(area);
        // A lower limit, or a layout could pass by shrinking the text to nothing.
        EXPECT_GT(layout.Size(), 15) << text;
        for (const TextLayout::Item& item : layout.Items()) {
            // Together with the pen this spans the item from its baseline to the height of a
            // capital; the 0.1 leaves room for rounding. Spaces are exempt and may hang over the
            // edge.
            const Vec2 top(item.box.max.x - 0.1f, item.pen.y + TextLayout::CapHeight * layout.EmOf(item));
            EXPECT_TRUE(item.isSpace || (area.Contains(item.pen + 0.1f) && area.Contains(top))) << text;
        }
    }
}

TEST_F(TextTest, ShrinksAWordRatherThanBreakIt) {
    const Text& text = Make("{ size: [300, 400], Text: { text: Congratulations, size: 80 } }");
    // The area is 400 high and has room for more lines, so a single line shows that the size gave
    // way and not the word.
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_LT(text.FittedSize(), 50);
    EXPECT_FALSE(text.SplitsWord());
}

// Below its smallest size a word is broken across lines, and says so; words that wrap at their spaces do not.
TEST_F(TextTest, SaysWhenAWordIsBroken) {
    for (const auto& [source, split] : {std::pair("Welkomstpakket", true), std::pair("Pacote de boas-vindas", false),
                                        std::pair("Welcome pack", false)}) {
        const Text& text = Make(
            fmt::format("{{ size: [200, 80], Text: {{ text: '{}', size: 40, wrap: true, minSize: 26 }} }}", source));
        EXPECT_EQ(text.SplitsWord(), split) << source;
    }
}

TEST_F(TextTest, FitsItsPreferredSizeExactly) {
    const Text& text = Make("Text: { text: Choose your boosters, size: 57, outline: 6 }");
    // A width of 0 sets no limit and gives one line; 450 forces a second. If the preferred size
    // were slightly too small, the fitted size would drop below 57.
    for (const auto& [width, lines] : {std::pair(0.0f, 1), std::pair(450.0f, 2)}) {
        text.GetNode()->SetSize(text.PreferredSize(width));
        EXPECT_EQ(text.LineCount(), lines);
        EXPECT_EQ(text.FittedSize(), 57);
    }
}

TEST_F(TextTest, KeepsWhatOnlyLooksLikeATag) {
    // Tags need not nest, and a closing tag stays as text when its opening one was not accepted.
    // In "<<b>3" the first bracket is text and <b> is a tag, which leaves "<3".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<b>a</b><br><color=#ff0000>b<u>c</color>d</u>", "a\nbcd"},
        {"1 < 2 > 0 <> <", "1 < 2 > 0 <> <"},
        {"<<b>3", "<3"},
        {"<color=nope>x</color>", "<color=nope>x</color>"},
        {"5<sprite name=Coin><sprite name=Nope>", "5<sprite name=Nope>"}};
    for (const auto& [source, plain] : cases) {
        EXPECT_EQ(Markup::Strip(source), plain);
    }
}

TEST_F(TextTest, FindsLinksAndCarets) {
    const Text& text = Make(R"(Text: { text: 'Lé <link="terms">terms</link> now' })");
    // The caret stands on the border between two characters; 4 units to the right lies inside the
    // one that follows.
    const auto middleOf = [&](std::size_t offset) { return text.CaretRect(offset).Center() + Vec2(4, 0); };
    EXPECT_EQ(text.LinkAt(text.GetNode()->LocalToWorld(middleOf(text.GetText().rfind("erms")))), "terms");
    EXPECT_EQ(text.LinkAt(text.GetNode()->LocalToWorld(middleOf(1))), std::nullopt);
    // Offsets count bytes: L is 0, é takes 1 and 2, so the space is at 3.
    EXPECT_EQ(text.OffsetAt(middleOf(3)), 3U);
    EXPECT_EQ(text.OffsetAt({9999, 0}), text.GetText().size());
}

TEST_F(TextTest, FollowsTheLanguageAndFallsBackOnEnglish) {
    Terms::AddTable("Key,English,French\nTest_Hello,\"Hello, {name}!\\n{0}\",Salut {name}\nTest_Bye,Bye,\n");
    Text& text = Make("Text: { id: Test_Hello }");
    // The value itself contains {name}, which must not be filled in again. {0} has no parameter
    // and stays as written.
    text.SetParameter("name", "{name} Brusk");
    EXPECT_EQ(text.GetText(), "Hello, {name} Brusk!\n{0}");

    Terms::SetLanguage("French");
    EXPECT_EQ(text.GetText(), "Salut {name} Brusk");
    // The French column is empty for this term, so English is used.
    EXPECT_EQ(Terms::Get("Test_Bye"), "Bye");

    // Plain text ends the tie to the term; otherwise the next language change would bring the
    // greeting back.
    text.SetText("12");
    Terms::SetLanguage("Klingon");
    EXPECT_EQ(text.GetText(), "12");
    EXPECT_EQ(Terms::Get("Test_Bye"), "Bye");
}

} // namespace
} // namespace Vektal
