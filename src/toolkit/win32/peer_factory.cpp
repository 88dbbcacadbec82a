/*
 * Chooses the peer for a model control by trying a table of makers in order. Each maker tests the
 * control's dynamic type and, on a match, builds the peer from the form window and the numbering.
 * One PeerNumbering serves a whole form: only the rows that use child ids or tooltip ids advance
 * them. The first matching row wins.
 */
#include "toolkit/win32/peer_factory.h"

#include <array>

#include "toolkit/combo_box.h"
#include "toolkit/hscroll_bar.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "toolkit/win32/combo_peer.h"
#include "toolkit/win32/edit_peer.h"
#include "toolkit/win32/label_peer.h"
#include "toolkit/win32/option_peer.h"
#include "toolkit/win32/picture_peer.h"
#include "toolkit/win32/scroll_bar_peer.h"

namespace toolkit::win32 {
namespace {

using Maker = std::unique_ptr<Peer> (*)(FormWindow&, Control&, PeerNumbering&);

// A row for a kind of control: its peer when the control is of that kind.
template <typename Kind, typename Make>
constexpr Maker Row(Make) {
  // A capture-free lambda converts to the plain function pointer Maker; it builds Make inside
  // itself, since a capture-free lambda type can be default-constructed.
  return [](FormWindow& window, Control& control, PeerNumbering& numbering) -> std::unique_ptr<Peer> {
    auto* of = dynamic_cast<Kind*>(&control);
    // A control of another kind gives null, and MakePeer moves on to the next row.
    return of ? Make{}(window, *of, numbering) : nullptr;
  };
}

constexpr std::array kPeers{
    Row<PictureBox>([](FormWindow& w, PictureBox& c, PeerNumbering&) -> std::unique_ptr<Peer> {
      return std::make_unique<PicturePeer>(w, c);
    }),
    Row<Label>([](FormWindow& w, Label& c, PeerNumbering& n) -> std::unique_ptr<Peer> {
      // Labels take a tooltip id, not a child id; a label button's window gets its id later,
      // through CreateButtonWindow.
      return std::make_unique<LabelPeer>(w, c, n.nextToolId++);
    }),
    Row<TextBox>([](FormWindow& w, TextBox& c, PeerNumbering& n) -> std::unique_ptr<Peer> {
      return std::make_unique<EditPeer>(w, c, n.nextChildId++);
    }),
    Row<ComboBox>([](FormWindow& w, ComboBox& c, PeerNumbering& n) -> std::unique_ptr<Peer> {
      return std::make_unique<ComboPeer>(w, c, n.nextChildId++);
    }),
    Row<OptionButton>([](FormWindow& w, OptionButton& c, PeerNumbering& n) -> std::unique_ptr<Peer> {
      // groupStarted is shared by the whole form: with three option buttons, only the first made
      // gets WS_GROUP, so all of them form one group.
      const bool first = !n.groupStarted;
      n.groupStarted = true;
      return std::make_unique<OptionPeer>(w, c, n.nextChildId++, first);
    }),
    Row<HScrollBar>([](FormWindow& w, HScrollBar& c, PeerNumbering& n) -> std::unique_ptr<Peer> {
      return std::make_unique<ScrollBarPeer>(w, c, n.nextChildId++);
    }),
};

}  // namespace

// Returns null when no row matches the control.
std::unique_ptr<Peer> MakePeer(FormWindow& window, Control& control, PeerNumbering& numbering) {
  for (Maker make : kPeers)
    if (std::unique_ptr<Peer> peer = make(window, control, numbering)) return peer;
  return nullptr;
}

}  // namespace toolkit::win32
