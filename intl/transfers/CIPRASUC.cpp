/*
 * Asks for one client account and has the server assign it to all the balances of transfer
 * pTraspaso. The caller sets pTraspaso and runs Cargue before showing the dialog, because the
 * receiving depositant and branch read there limit both the account check and the pick list.
 * Leaving the client box checks the account and enables Aceptar, which leads to Acepte.
 */
#include "intl/transfers/CIPRASUC.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

CIPRASUC::CIPRASUC(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRASUC"));
  setWindowTitle(QStringLiteral("Asignación de un cliente a todos los valores de un traspaso"));
  txCliente = new QLineEdit(this);
  txCliente->setObjectName(QStringLiteral("txCliente"));
  txNombreCliente = new QLineEdit(this);
  txNombreCliente->setObjectName(QStringLiteral("txNombreCliente"));
  txNombreCliente->setReadOnly(true);
  etCliente = new EtiquetaClic(QStringLiteral("Código de cliente"), this);
  etCliente->setObjectName(QStringLiteral("etCliente"));
  boAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  boAceptar->setObjectName(QStringLiteral("boAceptar"));
  // Stays disabled until SalgaCliente finds the account.
  boAceptar->setEnabled(false);
  boCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  boCancelar->setObjectName(QStringLiteral("boCancelar"));
  // Never shown: these boxes only carry the depositant and branch to the ConVal functions, which
  // work on line edits.
  depositante_ = new QLineEdit(this);
  sucursal_ = new QLineEdit(this);
  depositante_->hide();
  sucursal_->hide();

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(etCliente, 0, 0);
  rejilla->addWidget(txCliente, 0, 1);
  rejilla->addWidget(txNombreCliente, 1, 0, 1, 2);
  rejilla->addWidget(boAceptar, 2, 0);
  rejilla->addWidget(boCancelar, 2, 1);

  // Typing cancels the earlier check until the box is left again. textEdited fires only for the
  // user's edits, not when the program sets the text.
  connect(txCliente, &QLineEdit::textEdited, this, [this] { boAceptar->setEnabled(false); });
  plataforma::InstaleSalida(txCliente, [this] { SalgaCliente(); });
  plataforma::InstaleEntrada(txCliente, [this] { Funciones_Varias::SeleccioneTexto(txCliente); });
  plataforma::InstaleFiltroTeclas(txCliente, [this](int& tecla) { Funciones_Varias::AvanceConEnter(txCliente, tecla); });
  etCliente->alClic = [this] { ConVal::EscojaCuentaCliente(*depositante_, *sucursal_, *txCliente); };
  connect(boAceptar, &QPushButton::clicked, this, [this] { Acepte(); });
  connect(boCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the depositant and branch that receive the transfer. If it has no row, both hidden boxes
// stay empty.
void CIPRASUC::Cargue() {
  ModUtil::EjecuteSql(QStringLiteral("select dep_rec,suc_rec from custodia..INT_TRASPASO_DIRECTO where traspaso=") +
                      QString::number(pTraspaso));
  if (!Funciones_Varias::HayFila()) return;
  depositante_->setText(Funciones_Varias::DevuelvaColumna(1));
  sucursal_->setText(Funciones_Varias::DevuelvaColumna(2));
  ModUtil::CanceleResultados();
}

// Looks up the account within the receiving depositant and branch, warning if needed, and lets the
// result decide whether Aceptar is available.
void CIPRASUC::SalgaCliente() {
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*depositante_, *sucursal_, *txCliente, *txNombreCliente, true, encontrado);
  boAceptar->setEnabled(encontrado);
}

void CIPRASUC::Acepte() {
  // The assignment covers the whole transfer, so it is confirmed first; answering no keeps the
  // dialog open with the client still in place.
  if (!Funciones_Varias::Pregunte(QStringLiteral("Asignará todas los saldos de operaciones/títulos al cliente [") +
                                      txCliente->text() + QLatin1Char(']'),
                                  QStringLiteral("desea proceder"), QStringLiteral("Advertencia")))
    return;
  // The transfer number goes in as a plain integer, while the client code is text and is quoted by
  // EncierreEnComillas.
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_INT_AsigneClienteTraspaso\r\n @traspaso=") +
                      QString::number(pTraspaso) + QStringLiteral("\r\n,@cliente=") +
                      ModUtil::EncierreEnComillas(txCliente->text()) + QStringLiteral("\r\n,@llamada='e'"));
  if (!Funciones_Varias::HayFila())
    plataforma::MsgBox(QStringLiteral("Imposible asociación de saldos"));
  ModUtil::CanceleResultados();
  accept();
}
