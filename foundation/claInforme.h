// The report engine of the newer report forms. The form's toolbar picks the destination
// (printer, viewer, a text copy of the printed pages, or a comma data file); the engine calls
// the form back to fetch and print its rows and keeps the page model itself: lines per page,
// counters, page range, headings, footers, the report font and the output channel.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "foundation/ArchivoInforme.h"
#include "foundation/CERUTINA.h"

class QWidget;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
}  // namespace plataforma

// What a report form provides to the engine; every report form implements all of it. A run-time
// error inside infGeneraInforme ends the run: the form throws ErrorInforme (the engine's own
// lines throw it when a printer or file write fails) and OpcionMenu drops the output and shows
// the error with ProceseError.
class FormaInforme {
 public:
  virtual ~FormaInforme() = default;
  virtual QWidget* Ventana() = 0;
  // Runs the report's query; true when a first row is current.
  virtual bool infObtieneDatosInforme() = 0;
  virtual void infGeneraInforme() = 0;
  // Fills gEncabezado1..gEncabezado10 (traditional reports).
  virtual void infLleneEncabezado() = 0;
};

class claInforme {
 public:
  static constexpr int kImpresoraApagada = ErrorInforme::kDispositivo;
  static constexpr int kImpresionCancelada = ErrorInforme::kCancelado;

  bool ImprimioAlgo = false;
  std::int16_t LineasPorPagina = 85;
  std::int16_t ContadorLineas = 0;
  std::int16_t ContadorPaginas = 0;
  QString NombreArchivo;
  std::int16_t CantidadColumnas = 130;
  std::int16_t Sangria = 0;
  DestinoInforme Destino = QStringLiteral("IMPRESORA");
  plataforma::BarraHerramientas* BarraMenu = nullptr;
  plataforma::BarraEstado* BarraEstado = nullptr;
  FormaInforme* forma = nullptr;
  bool InformeTradicional = true;
  QString Titulo, SubTitulo;
  std::int16_t PaginaDesde = 0, PaginaHasta = 0;
  QString NombreLetra = QStringLiteral("Courier New");
  std::int16_t TamañoLetra = 7;
  bool Negrita = false, Itálica = false, Sobre = false, Subrayada = false;

  claInforme();
  ~claInforme();

  std::int16_t Orientación() const { return orientacion_; }
  void FijeOrientación(std::int16_t valor) { orientacion_ = valor == 2 ? 2 : 1; }

  void InicioClase();
  void Anuncie(const QString& MENSAJE);
  void OpcionMenu(const QString& Button);
  bool InicioInforme();
  void encabezado(std::int16_t Indices, const QString& Hilera);
  void EncabezadoGeneral();
  void AvancePagina(bool SoloElPie);
  void ImprimaLinea(const QString& Linea, std::int16_t Cantidad = 1, bool ControlePosicion = true);
  // The same for a line held elsewhere (a line built in place), copied by no text.
  void ImprimaLinea(QStringView Linea, std::int16_t Cantidad = 1, bool ControlePosicion = true);
  void ImprimaMemo(const QString& Comentario);
  bool FinInforme();
  bool GenereArchivo(const QString& NotaUsuario, const QString& NombreArchivo,
                     const QString& HileraDatos, const QString& Directorio);
  QString HileraArchivo(const QString& Indices);
  void ProceseError(ErrorInforme& RegistroError);
  // A ruler of n characters: dots, with each tenth column's number ending on it.
  static QString Regla(int n);

 private:
  bool PaginaEnRango() const;
  // Throws ErrorInforme when the line does not reach its destination.
  void Escriba(const QString& linea);
  void EscribaLineasEnBlanco(int cantidad);
  void EscribaConSangria(QStringView linea);
  void DescarteSalida();
  int AnchoTitulo() const { return orientacion_ == 2 ? 130 : 96; }
  QString NombreForma() const;
  QFont LetraInforme() const;
  bool AbraImpresora();
  bool AbraCopia();
  bool CierreCopia();
  void MuestreSinDatos();

  // The heading lines that stay the same from page to page, built again only when what they
  // come from changes; the footer's date and time, read again only in another second.
  struct Cabecera {
    QString empresa, forma, titulo, subTitulo;
    std::int16_t columnas = -1;
    QString lineaEmpresa, lineaTitulo, lineaSubTitulo, regla;
  };
  const Cabecera& CabeceraActual();
  const QString& AhoraLocal();

  std::int16_t orientacion_ = 1;
  Cabecera cabecera_;
  std::int64_t segundoAhora_ = -1;
  QString ahora_;
  QString encabezados_[8];
  std::unique_ptr<ArchivoInforme> copia_;
  bool hayBarraEstado_ = false;
  QString conSangria_;
};
