// What the international custody report screens share: the toolbar and its keys, the user held
// to its own depositant, the parameter boxes' rules, the page counters of a run, the unforced and
// the forced page break and the room check of the line pieces.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/CERUTINA.h"

class CorridaClasica;
struct AvisoError;
class EtiquetaClic;
class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLayout;
class QPushButton;
class QRadioButton;
struct FiltroDepositante;
class QLineEdit;
class QHBoxLayout;
class QVBoxLayout;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
}

class MarcoInforme : public QWidget {
 public:
  static constexpr std::int16_t kLargoPagina = 90;

  plataforma::BarraHerramientas* Tbar2 = nullptr;
  // The status bar whose first panel tells what a run is doing (the screens that have one).
  plataforma::BarraEstado* Tablero = nullptr;
  // The run's counters: lines on the current page and pages printed.
  std::int16_t ContadorLineas = 0;
  std::int16_t ContadorPaginas = 0;

  bool Restringido() const { return restringido_; }
  const QString& NombreForma() const { return nombre_; }

  // Fills gEncabezado1..gEncabezado10 for the page about to be headed.
  virtual void encabezado() = 0;

  // Binds a run to this screen: its counters (set to 0) and its heading.
  virtual void InicieCorrida(CorridaClasica& corrida);
  // Nothing below a full page unless forced; else the destination's break and the heading.
  void SaltePagina(CorridaClasica& corrida, bool forzar);
  // Room for n lines: the unforced break when the counter plus n reaches the page length.
  void Reserve(CorridaClasica& corrida, int lineas);

 protected:
  MarcoInforme(const char* nombre, const QString& titulo, QWidget* padre);

  // The toolbar with its keys and tooltips, flat unless told.
  void CreeBarra(std::initializer_list<std::pair<const char*, const char*>> teclas, bool plana = true);
  // A run that queries first: the statement, "No hay datos para el informe solicitado" when no row
  // came, else `produzca` in a trapped run of the destination; false when it did not end well.
  bool CorraConsulta(const QString& sentencia, const DestinoInforme& destino, AvisoError (*palabras)(const ErrorInforme&),
                     const std::function<void(CorridaClasica&)>& produzca);
  // The file a destination-first run writes instead of its report: its default name, the header
  // line (none when empty) and the line of the current row.
  struct ArchivoCorrida {
    const char* nombre;
    QString encabezado;
    std::function<QString()> linea;
  };
  // A run that prepares the destination first: the server's hour; `previo` (when given, false
  // ends the run before the destination); the printer or the viewer; `sentencia` (the run's own
  // checks, empty ends the run quietly); "No hay datos para el informe" when no row came; then the
  // file and its count box, or `informe` and the end of the document. False when it ended in an
  // error; `completa`, when given, tells whether it reached the file or the document's end.
  bool CorraDestinoPrimero(const DestinoInforme& destino, const std::function<bool()>& previo,
                           const std::function<QString(CorridaClasica&)>& sentencia, const ArchivoCorrida& archivo,
                           const std::function<void(CorridaClasica&)>& informe, bool* completa = nullptr);
  // The printer in the fixed letter, the status bar telling "Imprimiendo el informe...", or the
  // viewer.
  void PrepareImpresoraOVisor(CorridaClasica& corrida);
  // The status bar at the foot of the screen.
  void CreeTablero();
  // The first panel's text, painted at once; nothing on a screen without the bar.
  void AviseTablero(const QString& texto);
  // Output keys stay disabled while the screen has no run behind them.
  void DesactiveTeclas(std::initializer_list<const char*> teclas);
  void OculteTeclas(std::initializer_list<const char*> teclas);
  // "IMPRESORA", "PANTALLA", "ARCHIVO" for the screen's print, view and file keys (compared
  // exactly); empty for any other key.
  static QString DestinoDeTecla(const QString& clave, const char* imprimir, const char* visualizar, const char* ascii);
  // The print, view and file keys set gDestino and answer true; the exit key closes the screen.
  bool FijeDestino(const QString& clave, const char* imprimir, const char* visualizar, const char* ascii,
                   const char* salir);
  // A text box: its text selected on entry, Enter moves on.
  QLineEdit* Caja(const char* nombre, bool soloLectura = false);
  // The box takes digits only, so what it holds goes to the server as a number.
  static void SoloDigitos(QLineEdit* caja);

  // A column of the parameters' form under the toolbar; each call adds one to the right.
  QFormLayout* CreeFormulario();
  // The same column inside a frame named `nombre` and captioned `titulo`, answered in `marco`.
  QFormLayout* CreeFormulario(const char* nombre, const char* titulo, QGroupBox*& marco);
  // A box alone in a titled frame (the cut-off date's).
  QLineEdit* CajaEnMarco(QFormLayout* formulario, const char* titulo, const char* nombre);
  // The frame "Informe con corte por cliente" with "Si" and "No", "No" chosen.
  void CreeCortePorCliente(QFormLayout* formulario, QRadioButton*& si, QRadioButton*& no);
  // The depositant and branch boxes, whose labels open the lookup for an unrestricted user.
  void CreeDepositante(FiltroDepositante& filtro, QFormLayout* formulario);
  // A parameter row: its caption (a label that may open a lookup), the code box and, when
  // `nombreNombre` is given, the read-only name box under it.
  EtiquetaClic* Fila(QFormLayout* formulario, const char* etiqueta, QLineEdit*& codigo, const char* nombreCodigo,
                     QLineEdit** nombre = nullptr, const char* nombreNombre = nullptr);
  // The client box's and the currency box's rules on leaving and after their lookups.
  void InstaleCliente(EtiquetaClic* etiqueta, QLineEdit* depositante, QLineEdit* sucursal, QLineEdit* cliente,
                      QLineEdit* nombre);
  // Issuer and instrument labels open the instruments by issuer; the series label puts the series
  // in the ISIN box and opens the issue pick list, which fills the four.
  static void InstaleListasEmision(EtiquetaClic* etEmisor, EtiquetaClic* etInstrumento, EtiquetaClic* etSerie,
                                   QLineEdit* emisor, QLineEdit* instrumento, QLineEdit* serie, QLineEdit* isin);
  void InstaleMoneda(EtiquetaClic* etiqueta, QLineEdit* moneda, QLineEdit* nombre, bool avise);
  // A check box or an option button added to a frame's layout.
  static QCheckBox* Marca(QWidget* marco, QLayout* disposicion, const char* nombre, const char* texto);
  static QRadioButton* Opcion(QWidget* marco, QLayout* disposicion, const char* nombre, const char* texto);
  // The frame of the document a report writes, in one row: the path box, wide enough for the path
  // it starts with (up to 60 characters), the chooser key "..." and the check box "Abrir el
  // documento luego de generado". Answers the frame.
  QGroupBox* MarcoDocumento(QFormLayout* formulario, const char* titulo, const QString& archivo, QLineEdit*& ruta,
                            QPushButton*& elegir, QCheckBox*& abrir);
  // A titled frame of check boxes, one under the other, in the order given; in a row of its own,
  // or beside the frames already in `fila` (a row of the form) when given.
  std::vector<QCheckBox*> MarcoDeMarcas(QFormLayout* formulario, const char* titulo,
                                        std::initializer_list<std::pair<const char*, const char*>> marcas,
                                        QBoxLayout* fila = nullptr);
  // A titled frame of option buttons side by side; the first is chosen. `marco` receives the frame.
  std::vector<QRadioButton*> MarcoDeOpciones(QFormLayout* formulario, const char* titulo,
                                             std::initializer_list<std::pair<const char*, const char*>> opciones,
                                             QGroupBox** marco = nullptr);
  // The check boxes of a frame: "Todas" marks and disables the others; unmarked, they are free
  // and keep their values.
  static void EnlaceTodas(QCheckBox* todas, std::initializer_list<QCheckBox*> otras);

  // Company type "BOLSA" or profile "COSUG": free; anyone else is held to its own company.
  bool DecidaRestriccion(bool porPerfil = true);
  // The server's date DD/MM/YYYY; empty when no row came.
  static QString FechaDelServidor();
  // A restricted user's own depositant and branch (parameters -t and -e), named (quietly unless
  // told); the boxes and the labels that open their lookups are disabled. A null branch box: the
  // depositant alone.
  static void BloqueeDepositante(QLineEdit* depositante, QLineEdit* sucursal, QLineEdit* nombreDepositante,
                                 QLineEdit* nombreSucursal, QWidget* etiquetaDepositante, QWidget* etiquetaSucursal,
                                 bool avise = false);
  // A depositant left: empty clears the branch and both names; otherwise its lowest branch (when
  // it has one) goes into the branch box and both are named with warnings.
  static void DepositanteConMenorSucursal(QLineEdit* depositante, QLineEdit* sucursal, QLineEdit* nombreDepositante,
                                          QLineEdit* nombreSucursal);
  // False (after the warning) while the blocking of securities or the settlement runs.
  static bool LiquidacionLibre();

  // The boxes' rules on leaving.
  static void ReglaMoneda(QLineEdit* moneda, QLineEdit* nombre, bool avise);
  static void ReglaCliente(QLineEdit* depositante, QLineEdit* sucursal, QLineEdit* cliente, QLineEdit* nombre);
  static void ReglaOperacion(QLineEdit* operacion);
  static void ReglaCustodio(QLineEdit* custodio, QLineEdit* nombre);
  static void ReglaEmisor(QLineEdit* emisor, QLineEdit* nombre, QLineEdit* isin, bool avise);
  static void ReglaInstrumento(QLineEdit* instrumento, QLineEdit* nombre, QLineEdit* isin, bool avise);
  static void ReglaFecha(QWidget* fecha);

  QVBoxLayout* columna_ = nullptr;
  QHBoxLayout* columnasFormulario_ = nullptr;
  bool restringido_ = false;
  // The system whose profile frees a user ("COSUG"): VORTA's screens ask for VORTA.
  QString sistemaPerfil_ = QStringLiteral("VORTA");
  QString tipoEmpresa_;

 private:
  void AgregueColumna(QWidget* columna);
  QString nombre_;
};
