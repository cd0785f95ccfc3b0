// The preferences window's font: the font dialog and the walk over the controls.
#include "common/FileChecks.h"
#include "prefs/PrefsFonts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/FontDialog.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "prefs/ControlValues.h"
#include "prefs/FontRules.h"
#include "prefs/PrefsUnit.h"
#include "prefs/planetPrefs.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"

namespace orvo {

namespace {

// The primary screen's vertical logical DPI, rounded to a whole number; it is 96 when there is no
// primary screen.
std::int32_t logPixelsY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<std::int32_t>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

// These are the kinds whose font changeFormFont changes. Sliders, images and any kind not listed
// fall to the default and keep their own.
bool isTextControl(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::MultiLineText:
        case ControlKind::CommandButton:
        case ControlKind::Label:
        case ControlKind::ComboBox:
        case ControlKind::CheckBox:
        case ControlKind::Frame:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Save is enabled before the dialog opens, so a cancelled dialog still leaves Save on. The four
// settings go through changeFont, which restyles the window on OK, and are written back whatever
// the outcome. On Cancel they keep their values, but the size is rewritten from its 16-bit number
// and italics as exactly "True" or "False".
void planetPrefs::btnPrefsFont_Click() {
    Procedure{"btnPrefsFont_Click", kPrefsUnit}.run([&] {
        enableSave();
        std::string face = gblPrefsFont;
        std::int16_t size = toInt16(val(gblPrefsFontSize));
        bool italic = textToBool(gblPrefsFontItalics);
        auto colour = static_cast<std::uint32_t>(colourSetting(gblPrefsFontColour));

        // Weight, style and underline have no setting. They exist only for changeFont to write
        // into, and their results are dropped.
        std::int32_t weight = 0;
        bool style = false, underline = false, ok = false;
        changeFont(*this, true, face, size, weight, style, colour, italic, underline, ok);

        gblPrefsFont = face;
        gblPrefsFontSize = std::to_string(size);
        gblPrefsFontItalics = italic ? "True" : "False";
        gblPrefsFontColour = std::to_string(static_cast<std::int32_t>(colour));
        // The INI file is written only when it already exists; otherwise the choice is kept only
        // in the globals.
        if (fFExists(gblSettingsFile)) {
            sPutINISetting(gblSettingsSection, "prefsFont", gblPrefsFont, gblSettingsFile);
            sPutINISetting(gblSettingsSection, "prefsFontSize", gblPrefsFontSize, gblSettingsFile);
            sPutINISetting(gblSettingsSection, "prefsFontItalics", gblPrefsFontItalics,
                           gblSettingsFile);
            sPutINISetting(gblSettingsSection, "PrefsFontColour", gblPrefsFontColour,
                           gblSettingsFile);
        }

        // The font box previews the choice in its own face, size, italic and colour, and an empty
        // face is shown and previewed as arial. A size of 0 or less leaves the box's point size as
        // it was.
        const std::string shown = face.empty() ? "arial" : face;
        QLineEdit& fontBox = textBox("txtPrefsFont");
        setBoxText(fontBox, shown);
        QFont font = fontBox.font();
        font.setFamily(QString::fromStdString(shown));
        if (size > 0) font.setPointSize(size);
        font.setItalic(italic);
        fontBox.setFont(font);
        QPalette palette = fontBox.palette();
        palette.setColor(QPalette::Text, colourOf(colour));
        fontBox.setPalette(palette);
        setBoxText(textBox("txtPrefsFontSize"), std::to_string(size));
    });
}

void changeFont(planetPrefs& form, bool applyToForm, std::string& face, std::int16_t& size,
                std::int32_t& weight, bool& style, std::uint32_t& colour, bool& italic,
                bool& underline, bool& ok) {
    // Weight, style and ok are reset first, so a cancelled dialog reports ok as false and weight
    // as zero. Style is set only to false anywhere in this chain.
    Procedure{"changeFont", kPrefsUnit}.run([&] {
        weight = 0;
        style = false;
        ok = false;
        displayFontSelector(face, size, weight, colour, italic, underline, ok);
        // After OK, displayFontSelector has already replaced an empty face with times new roman,
        // so the window is restyled whenever applyToForm is set.
        if (ok && !face.empty() && applyToForm)
            changeFormFont(form, face, size, underline, style, italic, colour);
    });
}

void displayFontSelector(std::string& face, std::int16_t& size, std::int32_t& weight,
                         std::uint32_t& colour, bool& italic, bool& underline, bool& ok) {
    // The caller's values are copied in and written back only on OK, so Cancel leaves all six
    // outputs as they were and ok false.
    Procedure{"displayFontSelector", kPrefsUnit}.run([&] {
        FontSelection font{face, weight, size, underline, italic, colour};
        ok = fDialogFont(font);
        if (!ok) return;
        if (font.face.empty()) font.face = "times new roman";
        face = font.face;
        size = font.size;
        weight = font.weight;
        italic = font.italic;
        underline = font.underline;
        colour = font.colour;
    });
}

bool fDialogFont(FontSelection& font) {
    bool chosen = false;
    Procedure{"fDialogFont", kPrefsUnit}.run([&] {
        LogFont logFont;
        logFont.weight = font.weight;
        logFont.italic = font.italic ? 1 : 0;
        logFont.underline = font.underline ? 1 : 0;
        // Points become a pixel height at the screen's DPI, stored negated: 12 points at 96 dpi
        // gives 12 * 96 / 72 = 16, so the height is -16.
        logFont.height = -fMulDiv(font.size, logPixelsY(), 72);
        // The dialog always opens on this face; Cancel keeps the caller's own.
        font.face = "Centurion Light SF";
        // The face reaches the fixed-size name array through a zero-filled buffer of the same
        // size, so the bytes past the name stay zero.
        std::vector<std::uint8_t> faceBytes(logFont.faceName.size(), 0);
        StringToByte(font.face, faceBytes);
        std::copy(faceBytes.begin(), faceBytes.end(), logFont.faceName.begin());

        ChooseFontRecord record;
        record.structSize = 60;
        record.logFont = &logFont;
        record.flags = kCfScreenFonts | kCfInitToLogFontStruct;
        record.colour = font.colour;
        // On Cancel the result stays false, and font keeps its given fields except the face, which
        // now holds the opening face.
        if (!fontDialogService().chooseFont(record)) return;

        // Everything is read back from the edited LogFont and record. The size comes from the
        // record's point size in tenths, not from the height set above.
        font.weight = logFont.weight;
        font.italic = logFont.italic != 0;
        font.underline = logFont.underline != 0;
        font.face = fByteToString(
            std::vector<std::uint8_t>(logFont.faceName.begin(), logFont.faceName.end()));
        font.size = pointsFromTenths(record.pointSize);
        font.colour = record.colour;
        chosen = true;
    });
    return chosen;
}

void changeFormFont(planetPrefs& form, const std::string& face, std::int16_t size,
                    bool /*ignored1*/, bool /*ignored2*/, bool italic, std::uint32_t colour) {
    Procedure{"changeFormFont", kPrefsUnit}.run([&] {
        // Face and size are applied only when given, but italic is always set, so a false italic
        // clears italics on every text control.
        const QColor textColour = colourOf(colour);
        for (QWidget* control : form.controls().all()) {
            const ControlKind kind = form.controls().kind(*control);
            if (!isTextControl(kind)) continue;
            QFont font = control->font();
            if (!face.empty()) font.setFamily(QString::fromStdString(face));
            if (size > 0) font.setPointSize(size);
            font.setItalic(italic);
            control->setFont(font);
            // Command buttons take the font but keep their own text colours.
            if (kind == ControlKind::CommandButton) continue;
            QPalette palette = control->palette();
            // All three text roles are set, whichever one a given kind of control draws with.
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                setTextColour(palette, role, textColour);
            control->setPalette(palette);
            // A list's open part is a window of its own, which inherits no palette.
            if (auto* list = qobject_cast<QComboBox*>(control)) {
                QPalette open = list->view()->palette();
                open.setColor(QPalette::Text, textColour);
                list->view()->setPalette(open);
            }
        }
    });
}

}  // namespace orvo
