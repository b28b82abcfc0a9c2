// VORTA's main window: the start-up road (environment check, automatic or interactive login,
// profile, rights, version gate, status bar), the menu whose items open the screens, the
// toolbar with its exit key and the status bar. Closing it ends the program.
#pragma once

#include <QMainWindow>

#include "shell/AbridoresMenu.h"

class QLabel;
class QMdiArea;
class QTimer;
class QToolBar;
namespace plataforma {
class BarraEstado;
}

class MNUCUSTO : public QMainWindow {
 public:
  MNUCUSTO();

  // The start-up road; ends the program where the road says so.
  void Cargue();

  void InicieTotales();
  void ObtengaFechaHora();
  void EscojaFuente();
  void AbraCusAbout();
  void AbraCambioClave();
  void AbraConfiguracionImpresora();
  void OrdeneCascada();
  void OrdeneHorizontal();
  void OrdeneVertical();
  void OrdeneIconos();

  QAction* Item(const QString& nombre) const;
  QLabel* Panel(int numero) const;  // from 1

  QToolBar* TBar;
  plataforma::BarraEstado* StatusBar1;
  QTimer* Timer1;
  QMdiArea* Escritorio;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CreeMenu();
  void CreeBarras();
  void ProceseTecla(const QString& clave);
  void AbraConexion();
  void AbraContrasena();

  QList<QLabel*> paneles_;
  AbridoresMenu::Abridor acerca_;
  AbridoresMenu::Abridor impresora_;
};
