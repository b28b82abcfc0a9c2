// SELKA's main window: the trust's start-up road (the shared one, with SELKA's constants and its
// login form login32), its menu of repo screens and the open-positions report, the toolbar with
// its exit key and the status bar. Closing it ends the program.
#pragma once

#include <QMainWindow>

class QLabel;
class QMdiArea;
class QToolBar;
namespace plataforma {
class BarraEstado;
}

class MNUREPOR : public QMainWindow {
 public:
  MNUREPOR();

  // The start-up road; ends the program where the road says so.
  void Cargue();

  QAction* Item(const QString& nombre) const;
  QLabel* Panel(int numero) const;  // from 1

  QToolBar* TBar;
  plataforma::BarraEstado* StatusBar1;
  QMdiArea* Escritorio;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CreeMenu();
  void CreeBarras();
  void AbraContrasena();

  QList<QLabel*> paneles_;
};
