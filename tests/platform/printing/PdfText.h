#pragma once

#include <QString>

// The text a PDF reader copies out of the file: poppler's pdftotext in layout mode. Fails
// the running test when it cannot (scripts/install-deps installs poppler-utils).
QString extractedText(const QString& pdfPath);
