// One field of a maintenance screen: the bound control, its column, and the rules that tie its
// flags together (a key belongs to the table and is never null nor modifiable, a row timestamp
// is nullable, an excluded field takes no part at all).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CampoMotor.h"
#include "foundation/claCampoParte.h"

struct FilaCampo;

class claCampo : public CampoMotor {
 public:
  // The flags of a row of a screen's field table (FilaCampo).
  enum Bandera : unsigned {
    kLlave = 1u << 0,
    kPropio = 1u << 1,  // Pertenece: a column of the screen's table, sent to its procedures
    kIncluible = 1u << 2,
    kModificable = 1u << 3,
    kConsultable = 1u << 4,
    kNulo = 1u << 5,
    kObligatorio = 1u << 6,
    kSinTabla = 1u << 7,  // a column of another table, shown or searched only
    kMonto = 1u << 8,     // an amount column: its box holds the largest amount whole
  };

  QString tabla;
  bool Incluible = false;
  bool Modificable = false;
  bool Consultable = false;
  std::int16_t Orden_arreglo = 0;  // 1-based grid column; 0 none
  std::vector<claCampoParte> Parte;
  bool Obligatorio = false;
  std::int16_t Longitud = 0;

  void FijeTipo(const QString& texto);
  bool llave() const { return llave_; }
  void FijeLlave(bool valor);
  bool Pertenece() const { return pertenece_; }
  void FijePertenece(bool valor) { pertenece_ = valor || llave_; }
  void FijeNulo(bool valor) { nulo_ = !llave_ && (valor || tipo_ == QLatin1String("TS")); }
  // Every property from a table row, the rules applied in one order: key, belongs, null,
  // type; then the plain flags as the row gives them, so a row states the final flags.
  void Defina(const FilaCampo& fila, const QString& tablaPantalla);

 private:
  bool llave_ = false;
  bool pertenece_ = false;
};

// One row of a screen's field table, as the screen's description lists its fields:
// {control, alias letter, column, type, flags, grid column, description}. Flags are those of
// claCampo::Bandera joined with "|", the final ones after the rules (a key is listed as not
// modifiable unless the screen lets it change). A row without column, or with kSinTabla,
// belongs to no table.
struct FilaCampo {
  QWidget* Objeto = nullptr;
  QString letra;
  QString Campo;
  TipoCampo Tipo = QStringLiteral("C");
  unsigned banderas = 0;
  std::int16_t Orden_arreglo = 0;
  QString descripcion;
  std::vector<claCampoParte> Parte = {};
  std::int16_t Longitud = 0;  // a text column's declared width: the box takes no more; 0 none
};
