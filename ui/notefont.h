#pragma once
// The category note in Label5: each of its lines stands on one line of the label. The
// desktop's sans serif is wider than the face the label's place was measured for, so the
// font is made small enough for the widest line; the text stays as it is.

class QLabel;
class QString;

namespace orvex {

// Sets `text` into `label` in the label's font at `pointSize`, or smaller where a line
// would not fit its width or the lines its height.
void setNoteText(QLabel* label, const QString& text, double pointSize);

} // namespace orvex
