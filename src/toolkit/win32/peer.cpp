/*
 * MirrorAll sends each property in this fixed list through the peer's own OnPropertyChanged, in
 * this order; each peer ignores the properties it does not show.
 */
#include "toolkit/win32/peer.h"

namespace toolkit::win32 {

void Peer::MirrorAll() {
  for (Property property :
       {Property::Caption, Property::Text, Property::Enabled, Property::Visible, Property::ForeColor,
        Property::Underline, Property::ToolTip, Property::Items, Property::ListIndex, Property::Value,
        Property::Interval, Property::Bounds, Property::Locked, Property::Path})
    OnPropertyChanged(Model(), property);
}

}  // namespace toolkit::win32
