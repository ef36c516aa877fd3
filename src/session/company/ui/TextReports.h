#pragma once
class QWidget;

// Saved text prints (TextFile/ of the installation) picked again.
namespace companyui {
// Opens the picked file in our text viewer; Cancel does nothing.
void ViewReports(QWidget* parent = nullptr);
// Sends the picked file to the default printer as one raw job.
void PrintReports(QWidget* parent = nullptr);
} // namespace companyui
