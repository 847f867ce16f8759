// The print preview TAllPrintForm: the day's analysis sheets (or another print-out) a page at
// a time at the chosen zoom, with the page's outline and its printable area dotted, and the
// commands to print the shown page or all of them, to set up the printer and to write a PDF.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

#include "app/app_shell.h"

class QComboBox;
class QPushButton;
class QScrollArea;
class QSpinBox;

// The shown page on its paper: drawn when first shown, so a day of many races opens at once.
class PagePreview : public QWidget {
    Q_OBJECT

  public:
    explicit PagePreview(QWidget* parent = nullptr);
    // The page of doc at zoomPercent of its paper size on this screen.
    void showPage(const sorvane::PageSource* doc, int page, int zoomPercent);
    int shownPage() const { return page_; }
    // How many pages have been drawn so far (each is drawn when it is first shown).
    int drawnPages() const { return drawn_; }
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const sorvane::PageSource* doc_ = nullptr;
    int page_ = -1;
    int zoom_ = 0;
    int drawn_ = 0;
    QImage image_;
    QSizeF paperMm_;
};

class AllPrintForm : public QDialog {
    Q_OBJECT

  public:
    AllPrintForm(sorvane::AppShell& shell, QWidget* parent = nullptr);

    QComboBox* zoomBox() const { return zoom_; }
    QSpinBox* pageSelector() const { return pageSelect_; }
    PagePreview* preview() const { return preview_; }

    void done(int result) override;

  private:
    void ShowPage();

    sorvane::AppShell& shell_;
    QComboBox* zoom_ = nullptr;
    QSpinBox* pageSelect_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PagePreview* preview_ = nullptr;
};
