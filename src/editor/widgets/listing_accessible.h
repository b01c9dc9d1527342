// What assistive tools read from the listing box: the lines in sight, the selection and the cursor.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace talvoria::editor {

// The accessibility factory of listing boxes, for QAccessible::installFactory: an interface for a
// ListingView, nothing for any other object.
QAccessibleInterface* listingAccessible(const QString& key, QObject* object);

}  // namespace talvoria::editor
