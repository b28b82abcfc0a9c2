// The lookup openers of the validators' module: each binds a screen's own code boxes to one of
// the shared lists, shows the list modally and gives the focus back to the screen's code box.
// The chosen row lands directly in the boxes; leaving the list without a choice changes nothing.
// They live here rather than beside the validators because the foundation cannot reach the lists.
#pragma once

#include <QString>

class QLineEdit;

namespace ConVal {

void EscojaDepositante(QLineEdit& depositante, QLineEdit& sucursal, bool inicieConBusqueda);
void EscojaCuentaCliente(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& cuenta);
void EscojaCuentaDepositante(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& cuenta,
                             bool inicieConBusqueda, bool acepteDobleClic);
void EscojaMoneda(QLineEdit& moneda, bool inicieConBusqueda);
void EscojaEmision(QLineEdit& isin, QLineEdit& emisor, QLineEdit& instrumento, QLineEdit& serie);
void EscojaBancoLocal(QLineEdit& banco, bool inicieConBusqueda);
// An empty issuer lists every shareholder.
void EscojaAccionista(QLineEdit& accionista, const QString& emisor);
void EscojaInstrumento(QLineEdit& emisor, QLineEdit& instrumento);
void EscojaTasaVariable(QLineEdit& tasa, bool inicieConBusqueda);
void EscojaCustodio(QLineEdit& custodio, bool inicieConBusqueda);
// The accounts of the custodian in the custodian box.
void EscojaCuentaCustodio(QLineEdit& custodio, QLineEdit& cuenta, bool inicieConBusqueda);
void EscojaRelacionCuenta(QLineEdit& tipo, QLineEdit& depositante, QLineEdit& sucursal);
void EscojaTipoAnotacion(QLineEdit& tipo);
// The chosen event key is split at its first point into the assembly and the event; an empty
// issuer lists every issuer's events.
void EscojaSuceso(QLineEdit& asamblea, QLineEdit& suceso, const QString& emisor);
// Help lists: the box receives the accepted code; it keeps its text when none was accepted.
void EscojaEmisorLocal(QLineEdit& emisor);
void EscojaInstrumentoLocal(QLineEdit& instrumento);

}  // namespace ConVal
