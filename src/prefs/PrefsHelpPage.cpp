/*
 * Builds the preferences help page as HTML from the window's design tables. prefsHelpPage writes
 * the title and an intro that counts the tabs, then one section per tab through pageSection, then
 * the button-row section. pageSection walks prefsControls in table order and keeps only controls
 * under the tab's page frame that are not hidden. It groups them into Row records: a right-aligned
 * label at left 0 opens a row, word-wrapped labels add notes, and other controls add described
 * fields to the latest row. rowItem turns each row into a list item and falls back to long hover
 * texts when a row has no notes of its own.
 */
#include "prefs/PrefsHelpPage.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "prefs/PrefsDesign.h"

namespace orvo {

namespace {

// A caption as it shows: "&&" is an ampersand, a single "&" only marks the access key.
std::string shownText(std::string_view caption) {
    // Each "&&" becomes one "&" and a lone "&" is dropped. For example, "Debug &Info." gives
    // "Debug Info.", "A && B" gives "A & B", and a trailing "&" simply disappears.
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            text += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            text += '&';
            ++i;
        }
    }
    return text;
}

// Only these four characters are replaced, which is enough for element text and double-quoted
// attributes. Callers run shownText first, so "&&" in a caption ends up as a single "&amp;" and
// not two.
std::string html(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Only plain spaces are stripped, not tabs or newlines. A string made only of spaces comes back
// empty, because the first erase runs to end(); base() of the reverse match points just past the
// last non-space.
std::string trimmed(std::string text) {
    const auto notSpace = [](char c) { return c != ' '; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// "Auto Start :" names its row "Auto Start".
std::string rowName(std::string_view caption) {
    // Trimming twice handles the space before the colon. "Auto Start :" trims to itself, loses its
    // ':' to become "Auto Start ", and the second trim gives "Auto Start". Only one trailing colon
    // is removed.
    std::string name = trimmed(shownText(caption));
    if (!name.empty() && name.back() == ':') name.pop_back();
    return trimmed(name);
}

// Access-key marks are removed before escaping, so "&Save" becomes "<b>Save</b>".
std::string bold(std::string_view caption) {
    return "<b>" + html(trimmed(shownText(caption))) + "</b>";
}

// A name with no design entry gives an empty view, so callers treat it as having no hover text.
// The view points into the design table's own text.
std::string_view tooltipOf(std::string_view control) {
    const ControlDesign* design = controlDesign(control);
    return design ? design->tooltip : std::string_view{};
}

// The walk starts at the control's own container and climbs one frame at a time, so a frame is
// never within itself. chkGenStartup sits in fraGeneralInner, whose container is fraGeneral, so
// within(chkGenStartup, "fraGeneral") is true at the second step. The walk ends at an empty
// container or a name controlDesign cannot find.
bool within(const ControlDesign& control, std::string_view frame) {
    for (const ControlDesign* at = &control; at && !at->container.empty();
         at = controlDesign(at->container))
        if (at->container == frame) return true;
    return false;
}

// Right-aligned labels placed anywhere but the frame's left edge do not open a row.
bool isRowCaption(const ControlDesign& control) {
    return control.kind == ControlKind::Label && (control.style & kAlignRight) &&
           control.rect.left == 0;
}

// Any word-wrapped label counts as a note, whatever its place. pageSection tests isRowCaption
// first, so a word-wrapped label that is also a caption opens a row.
bool isNote(const ControlDesign& control) {
    return control.kind == ControlKind::Label && (control.style & kWordWrap);
}

// What a field of a row is, in words.
std::string fieldText(const ControlDesign& control) {
    // Labels, frames and other kinds fall to the default and return empty, and pageSection then
    // attaches nothing for them.
    switch (control.kind) {
    case ControlKind::CheckBox:
        return bold(control.caption);
    case ControlKind::ComboBox: {
        std::vector<std::string> items;
        for (const ListItem& item : control.list.items) items.push_back(std::string(item.text));
        // insertAtTop reverses the stored order to match what the list shows. kWindowLevels
        // therefore reads "Keep below all other windows", "Normal", "Keep on top of other
        // windows".
        if (control.list.insertAtTop) std::reverse(items.begin(), items.end());
        std::string text = "a list of ";
        // The first item has no joiner, the last gets " or " and the others ", ". kUpDown gives "a
        // list of <i>up</i> or <i>down</i>". An empty list leaves just "a list of ".
        for (std::size_t i = 0; i < items.size(); ++i)
            text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") +
                    ("<i>" + html(items[i]) + "</i>");
        return text;
    }
    case ControlKind::Slider:
        return "a slider from " + std::to_string(control.range.minimum) + " to " +
               std::to_string(control.range.maximum);
    case ControlKind::TextBox:
        return (control.style & kReadOnly) ? "a box that shows the current value"
                                           : "a text box";
    case ControlKind::CommandButton:
        return "the " + bold(control.caption) + " button";
    default:
        return {};
    }
}

// A row is one list item. name is empty for rows opened by a note. container is the frame of the
// control that opened the row, and a later note joins the row only if it sits in that same frame.
// fieldNames runs parallel to fields and is used only for the hover-text fallback.
struct Row {
    std::string name;
    std::string_view container;
    std::vector<std::string> fields;
    std::vector<std::string> notes;
    std::vector<std::string_view> fieldNames;
};

// A note as a sentence: single spaces, and a full stop unless it ends in one (or in
// the mark of the controls that act at once).
std::string sentence(std::string_view note) {
    // Runs of spaces collapse to one. "…in the debug window.  *" becomes "…in the debug window. *"
    // and gets no full stop, because it ends in '*'. "…open this file. " trims to end in '.' and
    // stays as it is.
    std::string text;
    for (const char c : trimmed(std::string(note)))
        if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    if (!text.empty() && text.back() != '.' && text.back() != '*') text += '.';
    return text;
}

std::string rowItem(const Row& row) {
    std::string item = "<li>";
    if (!row.name.empty()) item += "<b>" + html(row.name) + "</b>";
    std::string fields;
    // Fields join as "a", "a and b" or "a, b and c".
    for (std::size_t i = 0; i < row.fields.size(); ++i)
        fields += (i == 0 ? "" : i + 1 == row.fields.size() ? " and " : ", ") + row.fields[i];
    if (!fields.empty()) item += ": " + fields + ".";
    // The notes are copied so the fallback below can add to them without touching the row. Hover
    // texts of 20 characters or fewer are skipped, such as cmbHidingTime's ".".
    std::vector<std::string> notes = row.notes;
    // A row without a note of its own is described by its fields' hover texts.
    if (notes.empty())
        for (std::string_view field : row.fieldNames)
            if (tooltipOf(field).size() > 20) notes.push_back(std::string(tooltipOf(field)));
    // A nameless row starts straight with its notes. A named row with no fields puts a dash after
    // the name. Otherwise a space follows the fields' full stop, and every later note is joined by
    // one space.
    std::string separator = row.name.empty() ? "" : fields.empty() ? " &ndash; " : " ";
    for (const std::string& note : notes) {
        item += separator + html(sentence(note));
        separator = " ";
    }
    return item + "</li>\n";
}

std::string pageSection(const TabDesign& tab) {
    std::string section = "<h2>" + html(tab.pageCaption) + "</h2>\n";
    // This extra line appears only when the tab's caption differs from its page's caption.
    if (tab.caption != tab.pageCaption)
        section += "<p>Its tab is labelled <b>" + html(tab.caption) + "</b></p>\n";
    std::vector<Row> rows;
    // Once any row caption is seen on this page, later buttons go through fieldText and become
    // "the X button" in the current row. They stop being items of their own.
    bool captioned = false;
    for (const ControlDesign& control : prefsControls()) {
        // Hidden controls are left out, so lblCurrentFontsTab and txtPrefsFontCurrentSize never
        // appear.
        if (!within(control, tab.pageFrame) || (control.style & kHidden)) continue;
        if (isRowCaption(control)) {
            captioned = true;
            rows.push_back({rowName(control.caption), control.container, {}, {}, {}});
        } else if (isNote(control)) {
            // A note opens a nameless row when no row exists yet or when the last row comes from
            // another frame. lblGitHub, in fraDevelopmentInner, follows controls of
            // fraDefaultEditor and so gets a row of its own.
            if (rows.empty() || rows.back().container != control.container)
                rows.push_back({{}, control.container, {}, {}, {}});
            rows.back().notes.push_back(shownText(control.caption));
        } else if (control.kind == ControlKind::CommandButton && !captioned) {
            // A page without captions on its left, as About: each button is an item.
            rows.push_back({trimmed(shownText(control.caption)), {}, {}, {}, {control.name}});
        } else if (std::string field = fieldText(control); !field.empty() && !rows.empty()) {
            rows.back().fields.push_back(field);
            rows.back().fieldNames.push_back(control.name);
        }
    }
    std::string items;
    for (const Row& row : rows)
        if (!row.name.empty() || !row.fields.empty() || !row.notes.empty()) items += rowItem(row);
    // About's labels are neither captions at left 0 nor word-wrapped, so this fixed sentence
    // stands in for them.
    if (tab.key == "about")
        section +=
            "<p>The version of the program, the systems this build runs on, who made it and a "
            "text about it.</p>\n";
    // A page whose rows are all empty gets no list at all, not an empty one.
    if (!items.empty()) section += "<ul>\n" + items + "</ul>\n";
    return section;
}

// The note the row below the pages shows on every tab but About.
std::string_view rowNote() {
    // This returns the raw caption of the first button-row label shown off About, which is
    // lblAsterix in the table. The caller strips its access keys. With no such label the result is
    // empty, and the intro simply lacks that sentence.
    for (const ControlDesign* label : buttonRowControls())
        if (label->kind == ControlKind::Label && label->buttonRow.shown == RowShown::OffAbout)
            return label->caption;
    return {};
}

// Buttons come first, in buttonRowControls order, each followed by its hover text and a full stop.
std::string buttonRowSection() {
    std::string section = "<h2>The buttons below every tab</h2>\n<ul>\n";
    for (const ControlDesign* button : buttonRowControls())
        if (button->kind == ControlKind::CommandButton)
            section += "<li>" + bold(button->caption) + " &ndash; " +
                       html(tooltipOf(button->name)) + ".</li>\n";
    // kHidden is not checked here, so chkEnableResizing is listed even though its style hides it.
    // Its hover text already ends in a full stop, which is why the next sentence follows directly.
    for (const ControlDesign* box : buttonRowControls())
        if (box->kind == ControlKind::CheckBox && box->buttonRow.shown == RowShown::OnAbout)
            section += "<li>On the About tab, " + bold(box->caption) + " &ndash; " +
                       html(tooltipOf(box->name)) +
                       " The whole window then grows and shrinks with its corner.</li>\n";
    return section + "</ul>\n";
}

}  // namespace

// The tab count comes from the table's size, not from the tabs actually built.
std::string prefsHelpPage() {
    std::string page =
        "<html><head><title>Preferences</title><link rel=\"stylesheet\" href=\"style.css\">"
        "</head>\n<body>\n<h1>Preferences</h1>\n<p>The preferences window has " +
        std::to_string(prefsTabs().size()) +
        " tabs. Choose one with the mouse, or with <kbd>Tab</kbd> and then <kbd>Space</kbd> or "
        "<kbd>Enter</kbd> on its picture. " +
        html(shownText(rowNote())) +
        " The others take effect when you press <b>Save</b>.</p>\n";
    // Sections follow prefsTabs order, and the button row always comes last.
    for (const TabDesign& tab : prefsTabs()) page += pageSection(tab);
    page += buttonRowSection();
    return page + "</body></html>\n";
}

}  // namespace orvo
