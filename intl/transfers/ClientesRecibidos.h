// The receiver's clients of one received operation or title of a direct transfer: lists, adds,
// changes and deletes the client rows through the engine's procedures, and shows the received
// face value, what is assigned and the balance. The two screens differ only in the data of
// their `VarianteClientes`.
#pragma once

#include <vector>

#include "intl/transfers/DetalleTraspaso.h"

// A box of the screen and its engine field.
struct CampoRecibido {
  const char* control;
  const char* etiqueta;  // empty: no label; null: hidden box
  const char* letra;
  const char* campo;
  const char* tipo;
  unsigned banderas;
  int orden;
  const char* descripcion;
  int largo = 0;  // a text column's declared width: the box takes no more; 0 none
};

struct VarianteClientes {
  const char* nombre;
  const char* titulo;
  const char* tabla;
  const char* consulta;
  const char* fuente;
  const char* condicion;
  const char* alta;
  const char* cambio;
  const char* baja;
  // The load's statement after the transfer's six columns, its sources and its join.
  const char* columnasCarga;
  const char* fuenteCarga;
  const char* condicionCarga;
  // The boxes that take those columns.
  std::vector<const char*> cajasCarga;
  // Identified also by a title number (the title screen).
  bool porTitulo;
  // Table whose facial and asignado are the received amounts.
  const char* montos;
  // Transfers of shares go to one client (origin AES).
  bool unClientePorAcciones;
  // manCalculeOtrosValores composes the client code (else manLleneCamposVisibles does).
  bool componeAlCalcular;
  std::vector<ColumnaDetalle> columnas;
  // After the transfer's fields, up to the assigned value; the balance and the client's fields follow.
  std::vector<CampoRecibido> campos;
};

class ClientesRecibidos : public DetalleTraspaso {
 public:
  QString pOperacion, pTitulo;
  QLineEdit *txAsignado = nullptr, *txSaldo = nullptr, *txFacialAsignado = nullptr;

  // A box of the screen by its name.
  QLineEdit* Campo(const char* nombre) const;

  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manCalcularAntesDeGrabar(const ModoPantalla&) override {}
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;

 protected:
  ClientesRecibidos(const VarianteClientes& variante, std::int32_t traspaso, const QString& operacion,
                    const QString& titulo, QWidget* padre);
  bool BotonPropio(const QString& clave) override;

 private:
  struct Carga {
    EncabezadoTraspaso encabezado;
    QStringList valores;  // the load's columns after the transfer's
    QString operacion, titulo;
  };
  static Carga Lea(const VarianteClientes& v, std::int32_t traspaso, const QString& operacion,
                   const QString& titulo);
  ClientesRecibidos(const VarianteClientes& variante, Carga carga, QWidget* padre);
  QString CondicionRecibido() const;

  const VarianteClientes& variante_;
  QStringList valores_;
};
