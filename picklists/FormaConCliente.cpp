#include "picklists/FormaConCliente.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ObjetoGeneral.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

FormaConCliente::FormaConCliente(const char* nombre, const char* titulo,
                                 const std::vector<BotonProcedimiento>& botones,
                                 const std::vector<ColumnaProcedimiento>& columnas, QWidget* padre)
    : FormaProcedimiento(nombre, titulo, "Operaciones", botones, columnas, padre) {
  lbCliente = new EtiquetaClic(QString::fromUtf8("Código de cliente"), this);
  txCliente = new QLineEdit(this);
  txCliente->setObjectName(QStringLiteral("txCliente"));
  txNombre = new QLineEdit(this);
  txNombre->setObjectName(QStringLiteral("txNombre"));
  txNombre->setReadOnly(true);
  depositante_ = new QLineEdit(this);
  sucursal_ = new QLineEdit(this);
  depositante_->hide();
  sucursal_->hide();
  plataforma::InstaleEntrada(txCliente, [this] { Funciones_Varias::SeleccioneTexto(txCliente); });
  plataforma::InstaleFiltroTeclas(txCliente, [this](int& tecla) { Funciones_Varias::AvanceConEnter(txCliente, tecla); });
  plataforma::InstaleSalida(txCliente, [this] { SalgaCliente(); });
  lbCliente->alClic = [this] {
    ConVal::EscojaCuentaCliente(*depositante_, *sucursal_, *txCliente);
    SalgaCliente();
  };
  Encabezado()->addWidget(lbCliente);
  Encabezado()->addWidget(txCliente);
  Encabezado()->addWidget(txNombre, 1);
}

void FormaConCliente::Cargue() {
  depositante_->setText(pDepositante);
  sucursal_->setText(pSucursal);
}

void FormaConCliente::SalgaCliente() {
  if (txCliente->text().isEmpty() || ValorNumerico(txCliente->text()) < 0) {
    txCliente->clear();
    txNombre->clear();
    return;
  }
  ValideCliente();
}

bool FormaConCliente::ClienteExiste(QString& nombre) {
  ObjetoGeneral borrador;
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*depositante_, *sucursal_, *txCliente, borrador, true, encontrado);
  nombre = borrador.Text;
  return encontrado;
}

void FormaConCliente::ValideClienteEnNombre() {
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*depositante_, *sucursal_, *txCliente, *txNombre, true, encontrado);
}
