#include "picklists/ConVal_Escoja.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/TextoCampos.h"
#include "picklists/CEHLPEMI.h"
#include "picklists/CEHLPINS.h"
#include "picklists/CICDACCI.h"
#include "picklists/CICDBANLOC.h"
#include "picklists/CICDCUECUS.h"
#include "picklists/CICDCUENTA.h"
#include "picklists/CICDCUSTODI.h"
#include "picklists/CICDDEPOSI.h"
#include "picklists/CICDEMIEST.h"
#include "picklists/CICDININ.h"
#include "picklists/CICDMONEDA.h"
#include "picklists/CICDRTAC.h"
#include "picklists/CICDSUFI.h"
#include "picklists/CICDTASVAR.h"
#include "picklists/CICDTIAN.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/EjecutorModal.h"

namespace ConVal {
namespace con_val_escoja_cpp {

// The list, over the screen that opens it.
template <typename Lista>
struct Abierta : Lista {
  explicit Abierta(QLineEdit& caja, bool inicieConBusqueda = false) : Lista(caja.window()) {
    this->fConsulta.InicieConBusqueda = inicieConBusqueda;
  }
  void Muestre(QLineEdit* foco = nullptr) {
    plataforma::MuestreModal(*this);
    if (foco) Funciones_Varias::EnfoqueSiPuede(foco);
  }
};

// A help list: its global is emptied first and only a code that is not blank is taken.
template <typename Lista>
void EscojaDeAyuda(QLineEdit& caja, QString& resultado) {
  resultado.clear();
  {
    Lista lista(caja.window());
    plataforma::MuestreModal(lista);
  }
  if (!Funciones_Varias::EsVacio(resultado)) caja.setText(resultado);
  Funciones_Varias::EnfoqueSiPuede(&caja);
}

}  // namespace con_val_escoja_cpp

void EscojaDepositante(QLineEdit& depositante, QLineEdit& sucursal, bool inicieConBusqueda) {
  con_val_escoja_cpp::Abierta<CICDDEPOSI> lista(depositante, inicieConBusqueda);
  lista.pDepositante = &depositante;
  lista.pSucursal = &sucursal;
  lista.Muestre(&depositante);
}

void EscojaCuentaCliente(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& cuenta) {
  con_val_escoja_cpp::Abierta<CICDCUENTA> lista(cuenta);
  lista.pDepositante = &depositante;
  lista.pSucursal = &sucursal;
  lista.pCuenta = &cuenta;
  lista.Muestre(&cuenta);
}

void EscojaCuentaDepositante(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& cuenta,
                             bool inicieConBusqueda, bool acepteDobleClic) {
  con_val_escoja_cpp::Abierta<CICDCUENTA> lista(cuenta, inicieConBusqueda);
  lista.pDepositante = &depositante;
  lista.pSucursal = &sucursal;
  lista.pCuenta = &cuenta;
  lista.pAcepteDblClick = acepteDobleClic;
  lista.Muestre(&cuenta);
}

void EscojaMoneda(QLineEdit& moneda, bool inicieConBusqueda) {
  con_val_escoja_cpp::Abierta<CICDMONEDA> lista(moneda, inicieConBusqueda);
  lista.pCod_Moneda = &moneda;
  lista.Muestre(&moneda);
}

void EscojaEmision(QLineEdit& isin, QLineEdit& emisor, QLineEdit& instrumento, QLineEdit& serie) {
  con_val_escoja_cpp::Abierta<CICDEMIEST> lista(isin);
  lista.pIsin = &isin;
  lista.pEmisor = &emisor;
  lista.pInstrumento = &instrumento;
  lista.pSerie = &serie;
  lista.Muestre(&isin);
}

void EscojaBancoLocal(QLineEdit& banco, bool inicieConBusqueda) {
  con_val_escoja_cpp::Abierta<CICDBANLOC> lista(banco, inicieConBusqueda);
  lista.pNem_Ban = &banco;
  lista.Muestre(&banco);
}

void EscojaAccionista(QLineEdit& accionista, const QString& emisor) {
  con_val_escoja_cpp::Abierta<CICDACCI> lista(accionista);
  lista.pNum_acc = &accionista;
  lista.pEmisor = emisor;
  lista.Muestre();
}

void EscojaInstrumento(QLineEdit& emisor, QLineEdit& instrumento) {
  con_val_escoja_cpp::Abierta<CICDININ> lista(instrumento);
  lista.pEmisor = &emisor;
  lista.pInstrumento = &instrumento;
  lista.Muestre();
}

void EscojaTasaVariable(QLineEdit& tasa, bool inicieConBusqueda) {
  con_val_escoja_cpp::Abierta<CICDTASVAR> lista(tasa, inicieConBusqueda);
  lista.Parametro = &tasa;
  lista.Muestre(&tasa);
}

void EscojaCustodio(QLineEdit& custodio, bool inicieConBusqueda) {
  con_val_escoja_cpp::Abierta<CICDCUSTODI> lista(custodio, inicieConBusqueda);
  lista.Parametro = &custodio;
  lista.Muestre(&custodio);
}

void EscojaCuentaCustodio(QLineEdit& custodio, QLineEdit& cuenta, bool inicieConBusqueda) {
  con_val_escoja_cpp::Abierta<CICDCUECUS> lista(cuenta, inicieConBusqueda);
  lista.Cod_custodio = static_cast<std::int16_t>(TextoCampos::ValorEntero(custodio.text()));
  lista.Parametro = &cuenta;
  lista.Muestre(&cuenta);
}

void EscojaRelacionCuenta(QLineEdit& tipo, QLineEdit& depositante, QLineEdit& sucursal) {
  con_val_escoja_cpp::Abierta<CICDRTAC> lista(tipo);
  lista.pTipo = &tipo;
  lista.pDepositante = &depositante;
  lista.pSucursal = &sucursal;
  lista.Muestre();
}

void EscojaTipoAnotacion(QLineEdit& tipo) {
  con_val_escoja_cpp::Abierta<CICDTIAN> lista(tipo);
  lista.pTipo = &tipo;
  lista.Muestre();
}

void EscojaSuceso(QLineEdit& asamblea, QLineEdit& suceso, const QString& emisor) {
  ObjetoGeneral clave;
  {
    con_val_escoja_cpp::Abierta<CICDSUFI> lista(asamblea);
    lista.pSuceso = &clave;
    if (!Funciones_Varias::EsVacio(emisor)) lista.EMISOR = emisor;
    lista.Muestre();
  }
  if (Funciones_Varias::EsVacio(clave.Text)) return;
  const int punto = clave.Text.indexOf(QLatin1Char('.'));
  asamblea.setText(clave.Text.left(punto));
  suceso.setText(punto < 0 ? QString() : clave.Text.mid(punto + 1));
}

void EscojaEmisorLocal(QLineEdit& emisor) { con_val_escoja_cpp::EscojaDeAyuda<CEHLPEMI>(emisor, gEmisorAyuda); }

void EscojaInstrumentoLocal(QLineEdit& instrumento) {
  con_val_escoja_cpp::EscojaDeAyuda<CEHLPINS>(instrumento, gInstrumentoAyuda);
}

}  // namespace ConVal
