// Return codes of the custody procedures turned into the user's message. Each screen keeps its
// own table (the texts differ between screens); one renderer reads any of them: the code's
// text, then what the entry says to join (the two details "d1-d2", one detail, the balance of
// column 3 as "##,###,###,###,##0.00", or the custody box), and for a code outside the table
// the screen's unknown prefix followed by the code as "#0".
#pragma once

#include <QString>
#include <vector>

class CodigosRetorno {
 public:
  enum class Agrega { Nada, DosDetalles, UnDetalle, Saldo, Custodia };
  struct Codigo {
    int codigo;
    const char* texto;  // UTF-8
    Agrega agrega = Agrega::Nada;
  };
  // What a call may give; details read 0 when not given.
  struct Detalles {
    QString detalle1 = QStringLiteral("0");
    QString detalle2 = QStringLiteral("0");
    QString saldo;     // column 3 of the answer row
    QString custodia;  // the custody box
  };

  // `desconocido`: "Error desconocido: " (or "Error desconocido ").
  CodigosRetorno(std::vector<Codigo> tabla, QString desconocido);

  QString Texto(int codigo) const;
  QString Texto(int codigo, const Detalles& detalles) const;
  // The message box: question icon, OK, title gNombreEmpresa, no beep.
  void Muestre(int codigo) const;
  void Muestre(int codigo, const Detalles& detalles) const;
  bool Conoce(int codigo) const;

 private:
  std::vector<Codigo> tabla_;
  QString desconocido_;
};
