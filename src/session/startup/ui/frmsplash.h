#pragma once
#include <QPixmap>
#include <QWidget>

class QLabel;

// The splash shown while the program starts: the logo, until the main
// window is first activated.  Esc closes it.
class frmsplash : public QWidget {
    Q_OBJECT
public:
    explicit frmsplash(QWidget* parent = nullptr);
    // Closes the splash when the main window is first activated.
    void CloseOnFirstActivation(QWidget* mainWindow);
    // The logo drawn for the splash.
    static QPixmap Logo();

    QLabel* ImgLogo;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* m_main = nullptr;
};
