#pragma once

#include "platform/printing/ReportPages.h"

#include <QPrinter>
#include <QString>

// The paper the pages are laid out on, portrait or landscape.
QPageLayout reportPageLayout(const ReportPages& pages);

// Prints the pages (the printer's page range when one was chosen) on the whole sheet; the
// layout's own margins place the content. Printing to a PDF file writes it as writePdf does.
// False when the printer cannot be opened.
bool printPages(const ReportPages& pages, QPrinter& printer);

// Writes the pages as a PDF file whose text a reader extracts (copy, search) as printed;
// false when the file cannot be written.
bool writePdf(const ReportPages& pages, const QString& path);
