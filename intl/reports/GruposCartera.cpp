/*
 * Decides which groups a row closes and opens, and calls the printing pieces in that order. Abra
 * fills just the groups still null or 0, while Cambie handles the rows after. The subtotal runs
 * before the section changes and the total before the currency does, so both still find the old
 * value stored; titles run once the new one is in place.
 */
#include "intl/reports/GruposCartera.h"

void GruposCartera::Abra(const Fila& fila, bool porCliente, const Piezas& piezas) {
  if (cliente.isNull() && porCliente) {
    cliente = fila.cliente();
    piezas.tituloCliente();
  }
  if (moneda.isNull()) {
    moneda = fila.moneda();
    piezas.tituloMoneda();
  }
  if (seccion == 0) {
    seccion = fila.seccion;
    piezas.tituloSeccion();
  }
}

void GruposCartera::Cambie(const Fila& fila, bool porCliente, bool otroDepositante, const QString& nuevoDepositante,
                           bool otroCliente, bool otraMoneda, const Piezas& piezas) {
  const bool otraSeccion = seccion != fila.seccion;
  if (otroDepositante) {
    piezas.subtotal();
    seccion = fila.seccion;
    piezas.total();
    moneda = fila.moneda();
    cliente = fila.cliente();
    depositante = nuevoDepositante;
    piezas.nuevaPagina();
    if (porCliente) piezas.tituloCliente();
    piezas.tituloMoneda();
    piezas.tituloSeccion();
  } else if (!porCliente && (otraMoneda || otraSeccion)) {
    piezas.subtotal();
    seccion = fila.seccion;
    if (otraMoneda) {
      piezas.total();
      moneda = fila.moneda();
      piezas.tituloMoneda();
    }
    piezas.tituloSeccion();
  } else if (porCliente && (otroCliente || otraMoneda || otraSeccion)) {
    piezas.subtotal();
    seccion = fila.seccion;
    if (otroCliente || otraMoneda) {
      piezas.total();
      moneda = fila.moneda();
      if (otroCliente) {
        cliente = fila.cliente();
        piezas.tituloCliente();
      }
      // A new client repeats the currency title even when the currency is the same.
      piezas.tituloMoneda();
    }
    piezas.tituloSeccion();
  }
}
