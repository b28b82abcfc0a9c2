// The About box of VORTA: title, version and a description; its button would start the
// system-information program, which this platform does not have.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class CusAbout : public QDialog {
 public:
  explicit CusAbout(QWidget* padre = nullptr);

  void StartSysInfo();
  // Reads a value of the local-machine registry; there is none here, so it answers false.
  static bool GetKeyValue(const QString& raiz, const QString& clave, const QString& nombre,
                          QString& valor);

  QLabel* picIcon;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription0;
  QLabel* lblDescription1;
};
