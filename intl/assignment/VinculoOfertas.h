// What the linking of a purchase's client lines to its sales keeps while the user works: the
// lines with their sold amounts, the sales with their covered amounts and the relations between
// them. Every accepted action keeps "Asignado" + "Saldo" = "Vendido" per sale and
// "Vendido" + "Saldo" = "Monto" per line; a refused one answers its message and changes nothing.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "foundation/NumeroDecimal.h"

class VinculoOfertas {
 public:
  using Numero = ModUtil::NumeroDecimal;
  struct Linea {
    QString cliente;
    Numero titulos, facial, monto, titulosVendidos, vendido, saldo;
    QString custodia, subcustodia;
  };
  struct Venta {
    QString numero;
    Numero vendido, asignado, saldo;
  };
  struct Relacion {
    QString cliente;
    Numero titulos, facial, monto;
    QString venta, custodia, subcustodia;
  };
  // The columns of a relation that an edit may name.
  enum ColumnaRelacion { kTitulos = 1, kFacial = 2, kMonto = 3 };

  explicit VinculoOfertas(bool fungible) : fungible_(fungible) {}

  std::vector<Linea> lineas;
  std::vector<Venta> ventas;
  std::vector<Relacion> relaciones;

  // The first chosen line with the first chosen sale (-1 for none chosen).
  std::optional<QString> Asocie(int linea, int venta);
  std::optional<QString> EditeRelacion(int relacion, int columna, const Numero& nuevo);
  std::optional<QString> BorreRelacion(int relacion);
  // The first sale not wholly covered, with its message.
  std::optional<std::pair<int, QString>> VentaSinCubrir() const;
  bool Cambiado() const { return cambiado_; }

 private:
  int LineaDe(const Relacion& r) const;
  int VentaDe(const Relacion& r) const;
  std::optional<QString> Busque(const Relacion& r, int& linea, int& venta) const;

  bool fungible_;
  bool cambiado_ = false;
};
