// The frame every registry report form shares: the engine set up from one table of settings,
// the toolbar of destinations, the page boxes, the issuer lock of issuers' and fund companies'
// users, the type legend and the fixed-width field helpers. A form adds its parameters and the
// two callbacks that fetch and print its rows.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "foundation/NumeroDecimal.h"
#include "foundation/claInforme.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;
class ListasEmisiones;
class claTiposDePersona;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class CajaMascara;
}  // namespace plataforma

// One row a report form: what the engine is set to at load and which profile locks its issuer.
struct AjustesInforme {
  const char* forma;
  const char* titulo;
  std::int16_t columnas, lineas, sangria;
  std::int16_t orientacion;  // 0: not set (portrait)
  const char* perfil;
  bool copia;              // the toolbar has the key "copia"
  const char* barraEstado;  // the status bar's name
};

const AjustesInforme& AjustesDe(const QString& forma);

class FormaRegistro : public QWidget, public FormaInforme {
 public:
  FormaRegistro(const char* forma, QWidget* padre);
  ~FormaRegistro() override;

  QWidget* Ventana() override { return this; }
  void infLleneEncabezado() override {}

  claInforme motor;
  plataforma::BarraHerramientas* Tbar2 = nullptr;
  plataforma::BarraEstado* Tablero = nullptr;
  QLineEdit *txPagDesde = nullptr, *txPagHasta = nullptr;

  // A toolbar key as the user presses it: "Salir" closes whatever the boxes hold, so that a bad
  // value never keeps the user in the form; any other key acts once the form's checks pass.
  void Pulse(const QString& clave);
  // What a form checks before a key acts (its boxes' leave steps); false stops the key.
  virtual bool AntesDeTecla() { return true; }

  // The holder-type legend: the prefix, then "[code] description; " for each collected code
  // (pieces of a point and the code), the last "; " turned into ".".
  static QString Leyenda(const QString& prefijo, const QString& usados, const claTiposDePersona& tipos);
  // A number through its format, right-aligned in the width (a longer text keeps its left part).
  static QString Cifra(const ModUtil::NumeroDecimal& valor, const char* mascara, int ancho);
  static QString Der(const QString& texto, int ancho);
  static QString Izq(const QString& texto, int ancho);
  // A result column as an exact number; 0 when empty or no number.
  static ModUtil::NumeroDecimal Numero(const QString& texto);
  static ModUtil::NumeroDecimal Columna(int n);
  // The same for the many lines of a report: a plain number read where the server left it
  // (`valor`, the column's text as sent).
  static ModUtil::DecimalCompacto ColumnaCompacta(int n, std::string_view valor);
  // Column n of the current row as text.
  static QString Texto(int n);
  // A column's text as sent (UTF-8) into `destino`, whose room is kept from row to row.
  static void Texto(std::string_view valor, QString& destino);
  static QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

 protected:
  const AjustesInforme& ajustes_;
  QVBoxLayout* columna_ = nullptr;
  QFormLayout* parametros_ = nullptr;

  // A parameter box: whole text selected on focus, Enter moves on; a code box also takes its
  // keys through the code filter and, when asked, swallows Delete.
  QLineEdit* CreeCaja(const char* nombre, bool codigo = false, bool sinSuprimir = false);
  // A list; `soloEnter`: every typed key but Enter is discarded and Delete ignored.
  QComboBox* CreeLista(const char* nombre, bool editable = false, bool soloEnter = false);
  QGroupBox* CreePaginas();
  // A masked date box: whole text selected on focus, Enter moves on; left without a valid date
  // (empty included) it says so and goes back to its empty mask.
  plataforma::CajaMascara* CreeFecha(const char* nombre);
  // Step 4 of the load: the engine bound to the form and set from the table.
  void PrepareMotor();
  // The person types, loaded before any report row is pending.
  void CargueTipos();
  const claTiposDePersona& Tipos() const { return *tipos_; }
  // The issuer lock: the caller's profile is the form's locking profile, or its company is an
  // issuer; then the box holds the company code, its leave check runs and box and label are
  // disabled. Answers whether it locked.
  bool BloqueeEmisor(QLineEdit* caja, QWidget* etiqueta, const std::function<void()>& salida);
  bool EmisorBloqueado() const { return bloqueado_; }
  // The issuer's emissions read into its lists (rebuilt when asked) and the lists enabled. An
  // issuer without any is told (not while the form loads) and its lists emptied, and so are its
  // code and name unless the box is locked: emptied, it would stand for every issuer.
  bool LeaEmisiones(ListasEmisiones& listas, QLineEdit* codigo, QLineEdit* nombre, bool fondos, bool reconstruya);
  // True until the load ends: the lock's own check stays silent then (the first key tells).
  bool Cargando() const { return cargando_; }
  void FijePaginas();
  // Ends the load: the window at the size its layout asks for.
  void Termine();

 private:
  std::unique_ptr<claTiposDePersona> tipos_;
  bool bloqueado_ = false;
  bool cargando_ = true;
};
