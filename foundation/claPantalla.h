// The maintenance-screen engine. A form describes its bound controls as claCampo fields and
// hands over its grid, toolbar and status bar; the engine then owns the screen's behaviour:
// the five modes, the toolbar keys, the search, filling the grid, reading a row's record back
// into the controls, and the save and delete through the table's procedures with their audit
// arguments. It calls the form back through FormaPantalla.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/claCampo.h"
#include "foundation/claPartes.h"

class QWidget;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class Cuadricula;
class ListaImagenes;
}  // namespace plataforma

using ModoPantalla = QString;  // X browse, I insert, M modify, B search, E delete

// What a maintenance form provides to the engine; every such form implements all of it (a
// callback with nothing to do is an empty function).
class FormaPantalla {
 public:
  virtual ~FormaPantalla() = default;
  virtual QWidget* Ventana() = 0;
  // On entering insert or search mode, after the fields were cleared.
  virtual void manDefinaValoresFijos(ModoPantalla& modo) = 0;
  // After a record was put into the fields.
  virtual void manCalculeOtrosValores() = 0;
  virtual void manLleneCamposVisibles() = 0;
  // On save; set Hay_error and Mensaje_error to stop it.
  virtual void manValidarCampos(const ModoPantalla& modo) = 0;
  virtual void manCalcularAntesDeGrabar(const ModoPantalla& modo) = 0;
};

class claPantalla {
 public:
  QString BaseDatos;
  QString tabla;
  std::int16_t TipoConsulta = 0;
  QString Sql_consulta_original;
  QString Sql_fuente;
  QString Sql_condicion_fija;
  QString Sql_consulta_actual;
  QString Sql_condicion;
  QString Sql_orden;
  QString Sql_agrupa;
  QString Sql_ultima;
  QString Sql_criterio;
  std::int32_t Fila_actual = 0;
  ModoPantalla modo = QStringLiteral("X");
  bool Hay_error = false;
  QString Mensaje_error;
  FormaPantalla* forma = nullptr;
  plataforma::BarraHerramientas* BarraMenu = nullptr;
  plataforma::Cuadricula* Cuadricula = nullptr;
  const plataforma::ListaImagenes* JuegoImagenes = nullptr;  // "ver" and "nover"
  QString SP_alta, SP_baja, SP_cambio;
  QString SP_obtencion;
  std::vector<std::unique_ptr<claCampo>> Campo;
  std::vector<std::unique_ptr<claPartes>> PartesSQL;
  bool Ver = false;
  bool AvisarBorrado = false;
  QString proceso = QStringLiteral("nodefinido");
  plataforma::BarraEstado* BarraEstado = nullptr;
  bool PreguntarAntesBorrar = true;
  bool IgnorarTipoLetra = true;
  bool UltimaAccionExitosa = false;
  bool ConstruyaHileraBitacora = true;
  bool EspereMensajeRegistroNuevo = false;
  bool LlenarCuadrículaNuevoRegistro = false;
  bool PermitirBorradoMasivo = false;
  bool UseCeros = true;
  bool UseComodin = false;

  // "sp_alta_" (or another prefix) followed by the table's name in capitals, cut to 30.
  static QString NombreProcedimiento(const QString& prefijo, const QString& tabla);

  // The status of a mass delete: "Eliminando registro 1 de 200 (.50%)".
  static QString AvanceBorrado(int i, int n);

  claCampo& AgregueCampo();
  // The screen's field table, one row a field in the order added; call it once `tabla` is set.
  void AgregueCampos(std::initializer_list<FilaCampo> filas);
  claPartes& AgreguePartes();
  // Routes the toolbar's buttons to Menu and the grid's row changes to CambioDeFila; "salir"
  // then closes the form. The links end with the engine.
  void ConecteForma();
  // Also makes closing the window otherwise than by "salir" (its close box, Ctrl+F4) ask as
  // "salir" does while changes are being typed.
  void InicioClase();
  bool I_o_M() const { return modo == QLatin1String("I") || modo == QLatin1String("M"); }
  void Anuncie(const QString& MENSAJE);
  void CambieModo(const ModoPantalla& NuevoModo);
  void PrepareObjetos(const ModoPantalla& parModo);
  void Menu(const QString& Button);
  bool RefresqueCuadricula(const QString& Consulta);
  void EjecuteBusqueda(bool& Avise);
  void CambioDeFila();
  void ActualiceLinea(bool LeaPrimero);
  bool MuestreRegistro(bool EnCuadricula, bool DesHabilitados);
  bool LleneCampos(bool EnCuadricula, bool DesHabilitados);
  bool AccionGrabar();
  // Changes a flag of the field of column `campo` through the same rules as setting it.
  bool CambieAtributo(const QString& campo, const QString& atributo, bool valor);

 private:
  enum ResultadoLectura { kLeido = 0, kNoExiste = 1, kSinLlave = 2 };

  // Reading and showing.
  ResultadoLectura LeaRegistro(bool EnCuadricula);
  ResultadoLectura LeaPorSelect();
  ResultadoLectura LeaPorProcedimiento(bool EnCuadricula);
  QString LiteralLlave(const claCampo& campo) const;
  static QString ColumnaLlave(const claCampo& campo);
  QString ValorCeldaLlave(const claCampo& campo) const;
  void ArmeAntes(const std::vector<QString>& otrosValores);
  void PongaValoresLeidos();
  void EnfoquePrimerCampo();
  void PongaImagenVer(const QString& claveImagen);
  bool EsDeLaTabla(const claCampo& campo) const;
  QString Titulo() const;

  // Searching.
  bool ArmeCondiciones(const QString& nombreParte, QString& condiciones, QString& criterio);
  QString ArmeConsultaPartes(QString& criterio, bool& error);
  void DescribaCriterio(const claCampo& campo, const QString& valor, QString& criterio,
                        const QString& separador);

  // Saving and deleting.
  bool ValideCampos();
  void MuestreErrorGrabar();
  QString ArgumentosTabla(bool soloLlavesYMarcas) const;
  QString ArgumentosBitacora(const QString& antes) const;
  QString TextoDespues() const;
  struct Respuesta {
    bool hayFila = false;
    bool exito = false;
    std::vector<QString> columnas;
  };
  Respuesta EjecuteMantenimiento(const QString& sentencia);
  QString SentenciaBaja() const;
  bool BorreUno();
  void BorreVarios();
  void TermineInclusion(const Respuesta& respuesta);

  // Closing.
  bool ConfirmeAbandono();

  bool hayBarraEstado_ = false;
  bool cerrando_ = false;  // "salir" already asked and closes the window
  std::unique_ptr<QObject> enlaces_;  // context of the form's signal links
  std::unique_ptr<QObject> vigiaCierre_;  // the window's close requests, while the engine lives
  std::vector<QString> valores_;  // the record just read, one per column selected
  QString antes_;                 // its before-image text
};
