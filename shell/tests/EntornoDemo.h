// The fixture of the tests on the demo data of the embedded server: a copy of the demo data for
// each test, the settings file naming the local server, and the shared connection and the
// menu openers forgotten after each test. A test logs in as a user would and opens its screens
// from their menu items.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "EntornoConsola.h"
#include "shell/tests/DatosDemo.h"
#include "foundation/CEREPORT.h"
#include "shell/AbridoresMenu.h"
#include "shell/FormaIngreso.h"
#include "shell/GeUsuMan.h"
#include "shell/MNUCUSTO.h"
#include "shell/ServidorDemo.h"
#include "testing/ServiciosGuionados.h"

namespace pruebas {

// The second user who authorises, typing his password.
inline void GuioneAutorizante(EjecutorModalGuionado& modales, const char* usuario) {
  modales.Guione(QStringLiteral("GeUsuMan"), [usuario](QDialog& d) {
    auto& g = static_cast<GeUsuMan&>(d);
    g.Cargue();
    g.txtusuario->setText(QString::fromLatin1(usuario));
    g.txtpassword->setText(QStringLiteral("clave1"));
    g.ProceseBoton(QStringLiteral("aceptar"));
    return g.result();
  });
}

class EntornoDemo : public ConDatosDemo<EntornoConsola> {
 protected:
  void SetUp() override {
    ConDatosDemo::SetUp();
    EscribaSistemasIni("[sistemas]\nserver=(local)\nServidorBolsa=BOLSA\nServidorDeposito=DEPOSITO\n"
                       "Compañía1=KTL Kastelia\nBasedatos1=custodia\n");
    ModUtil::FijeConexionCompartida(nullptr);
  }
  void TearDown() override {
    principal_.reset();
    AbridoresMenu::OlvideTodos();
    if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
    ModUtil::FijeConexionCompartida(nullptr);
    ConDatosDemo::TearDown();
  }

  // The user logged in through the login form (password "clave1") and the main window loaded.
  MNUCUSTO& IngreseAlMenu(const QString& usuario) {
    // A second login starts afresh: the first main window and its connection closed.
    if (principal_) {
      principal_.reset();
      if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
    }
    GuioneIngreso(QStringLiteral("loginQD32"), usuario);
    principal_ = std::make_unique<MNUCUSTO>();
    principal_->Cargue();
    return *principal_;
  }
  // The report viewer closes as it opens, each of its pages handed to `pagina` first.
  void GuioneVisor(std::function<void(const QString&)> pagina) {
    modales_.Guione(QStringLiteral("CEREPORT"), [pagina = std::move(pagina)](QDialog& d) {
      const auto& visor = static_cast<CEREPORT&>(d);
      for (int i = 0; i < visor.CantidadPaginas(); ++i) pagina(visor.TextoPagina(i));
      return int(QDialog::Accepted);
    });
  }
  // The login form `nombreForma` logs `usuario` in with the demo password when it shows.
  void GuioneIngreso(const QString& nombreForma, const QString& usuario) {
    modales_.Guione(nombreForma, [usuario](QDialog& d) {
      auto& forma = static_cast<FormaIngreso&>(d);
      forma.Txt_user->setText(usuario);
      forma.Txt_Pword->setText(QStringLiteral("clave1"));
      forma.Cmd_Aceptar_Click();
      return forma.result();
    });
  }
  // The screen the menu item opened, as the user clicks it; null when the item is missing.
  template <class Pantalla>
  Pantalla* AbraDelMenu(const QString& item) {
    QAction* accion = principal_->findChild<QAction*>(item);
    EXPECT_TRUE(accion && accion->isEnabled()) << item.toStdString();
    if (!accion) return nullptr;
    accion->trigger();
    const auto ventanas = principal_->Escritorio->subWindowList();
    return ventanas.isEmpty() ? nullptr : dynamic_cast<Pantalla*>(ventanas.back()->widget());
  }

  std::unique_ptr<MNUCUSTO> principal_;
};

}  // namespace pruebas
