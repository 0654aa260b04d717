/*
 * Turns a mouse-up selection into look-ups. The selection is trimmed and capped, then may open the
 * Zoom magnifier offset from the mouse, and may go to the dictionary's Common01 while the
 * dictionary is loaded with Check2 ticked. A long selection is afterwards collapsed to its end.
 */
#include "reading/SelectionLookup.h"

#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Zoom.h"

namespace
{

// Twips added to both mouse coordinates, so the magnifier opens below and to the right of the
// pointer.
constexpr int PopupOffset = 130;

bool autoLookupTicked()
{
    const Dictionary* dictionary = Windows::Loaded<Dictionary>();
    return dictionary && dictionary->Check2.Value() == 1;
}

// Places the magnifier beside the mouse and shows it, active, over the backdrop.
void showZoom(Zoom& zoom, Form& host, TextBox& box, float X, float Y)
{
    zoom.Move(host.Left() + box.Left() + X + PopupOffset, host.Top() + box.Top() + Y + PopupOffset);
    zoom.Show(Backdrop());
    zoom.SetFocus();
}

void zoomPopup(const QString& sel, Form& host, TextBox& box, float X, float Y)
{
    Zoom& zoom = Windows::Load<Zoom>();
    // The magnifier is shown only when ChaZhao returns a positive count for the character.
    if (zoom.ChaZhao(sel) > 0)
        showZoom(zoom, host, box, X, Y);
}

} // namespace

void SelectionLookup(Form& host, TextBox& box, float X, float Y, const LookupBox& config)
{
    QString sel = TrimBlanks(box.SelText());
    if (sel.isEmpty())
        return;
    // Lengths count characters: a surrogate pair is one.
    const int n = CharacterLength(sel);
    // n is measured before the cut, so a longer selection never enters the one-character branch;
    // with LookupLimit 5, a 7-character selection is looked up by its first 5.
    if (n > config.LookupLimit)
        sel = Characters(sel).mid(0, config.LookupLimit).join(QString());

    if (n == 1) {
        if (config.SentenceShown && !autoLookupTicked()) {
            // Returns before both the dictionary step and the collapse below.
            if (HasNonHanzi(sel) || !config.SentenceShown())
                return;
            const QString reading = config.ReadingAt ? config.ReadingAt(box.SelStart() + 1) : QString();
            if (!reading.isEmpty()) {
                Zoom& zoom = Windows::Load<Zoom>();
                zoom.ShowPinYin(sel, reading);
                showZoom(zoom, host, box, X, Y);
            }
        } else {
            zoomPopup(sel, host, box, X, Y);
        }
    }

    if (autoLookupTicked() && !HasNonHanzi(sel))
        Windows::Load<Dictionary>().Common01(sel, 0);

    // Measured on the untrimmed selection, so surrounding blanks count toward the limit.
    if (CharacterLength(box.SelText()) > config.LookupLimit)
        box.setSelStart(box.SelStart() + box.SelLength());
}

void ChatSelectionLookup(TextBox& box)
{
    const QString sel = TrimBlanks(box.SelText());
    if (sel.isEmpty())
        return;
    if (Platform().setClipboardText)
        Platform().setClipboardText(sel);
    // Fewer than 7 characters, so up to six go to the dictionary whole; longer selections only
    // reach the clipboard.
    if (autoLookupTicked() && !HasNonHanzi(sel) && CharacterLength(sel) < 7)
        Windows::Load<Dictionary>().Common01(sel, 0);
}

void LookUpDetailsSelection(Dictionary& dictionary, float X, float Y)
{
    TextBox& box = dictionary.Text1;
    const QString sel = TrimBlanks(box.SelText());
    if (!sel.isEmpty() && !sel.contains(QStringLiteral("\r\n"))) {
        if (CharacterLength(sel) == 1)
            zoomPopup(sel, dictionary, box, X, Y);
        if (!HasNonHanzi(sel))
            dictionary.Combo1.setText(sel);
    }
    if (CharacterLength(box.SelText()) > 2)
        box.setSelStart(box.SelStart() + box.SelLength());
    // Read after the collapse, and counted from 1.
    dictionary.LocateStart = box.SelStart() + box.SelLength() + 1;
}
