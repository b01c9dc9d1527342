// The layouts' fonts, with the faces of matching metrics that Linux has in their place.
#pragma once

#include <QFont>

namespace talvoria::ui {

// The sans-serif face of the layouts at a point size, falling back to Liberation Sans.
QFont sansFont(qreal pointSize, bool bold = false);
// The serif face, falling back to Liberation Serif (the metrics of Times New Roman).
QFont serifFont(qreal pointSize);

}  // namespace talvoria::ui
