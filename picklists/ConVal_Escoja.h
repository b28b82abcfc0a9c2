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
// Help lists: the box receives the accepted code; it keeps its text when none was accepted.
void EscojaEmisorLocal(QLineEdit& emisor);
void EscojaInstrumentoLocal(QLineEdit& instrumento);

}  // namespace ConVal
