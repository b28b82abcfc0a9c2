// The groups of the portfolio reports (net balances, standardised custody): the depositant, the
// client when the report breaks by client, the currency and the section, and which of the
// screen's pieces a row that changes them prints.
#pragma once

#include <QString>
#include <functional>

class CorridaClasica;

struct GruposCartera {
  // The screen's pieces: group titles, the section's subtotal, the currency's total and the
  // forced page break of a new depositant.
  struct Piezas {
    std::function<void()> tituloCliente, tituloMoneda, tituloSeccion, subtotal, total, nuevaPagina;
  };
  // What a row brings: its client and currency texts (built only when taken) and its section.
  struct Fila {
    std::function<QString()> cliente, moneda;
    int seccion = 0;
  };

  // The pieces of a screen that names them as the portfolio screens do.
  template <class Pantalla>
  static Piezas PiezasDe(Pantalla& p, CorridaClasica& c) {
    Pantalla* s = &p;
    CorridaClasica* k = &c;
    return {[s, k] { s->ImprimaTituloCliente(*k); }, [s, k] { s->ImprimaTituloMoneda(*k); },
            [s, k] { s->ImprimaTituloSeccion(*k); }, [s, k] { s->ImprimaSubtotalTipo(*k); },
            [s, k] { s->ImprimaTotalMoneda(*k); },   [s, k] { s->SaltePagina(*k, true); }};
  }

  QString depositante;  // the depositant's key
  QString cliente;      // account (6) and the client's name, or "acceso restringido"
  QString moneda;       // "[", code, "] ", name
  int seccion = 0;

  // The first row's groups and their titles.
  void Abra(const Fila& fila, bool porCliente, const Piezas& piezas);
  // A row after them: a new depositant closes section and currency and starts a page; else a new
  // client (when the report breaks by client), currency or section closes what it must and
  // titles what opens.
  void Cambie(const Fila& fila, bool porCliente, bool otroDepositante, const QString& nuevoDepositante,
              bool otroCliente, bool otraMoneda, const Piezas& piezas);
};
