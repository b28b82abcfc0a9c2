// The register of shareholders and fund investors (marbo..CACCIONI) on the maintenance engine:
// a holder's identification, names, addresses, a company's legal representative, the tax
// exemption, and the holder's links to issuers (Emisores) and securities accounts (Cuentas).
// Each company type sees its own holders: the exchange every one, an issuer those linked to it,
// a depositant those with an account of its own. Once shown, a holder's data stay locked but
// for the exemption and a company's representative still awaiting confirmation.
#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "foundation/claCuentaDepositante.h"
#include "foundation/claEmisor.h"
#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class EtiquetaClic;
class claTiposDePersona;
class CorridaImportacion;
namespace plataforma {
class BarraEstado;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class CIMAACCI : public QWidget, public FormaPantalla {
 public:
  explicit CIMAACCI(QWidget* padre = nullptr);
  ~CIMAACCI() override;

  // Columns of the link grids.
  enum ColumnaEmisor { kEmiImagen = 0, kEmiCodigo, kEmiNombre, kEmiPago, kEmiCuenta, kEmiImagenBanco, kEmiBanco,
                       kEmiCargado, kColumnasEmisor };
  enum ColumnaCuenta { kCtaImagen = 0, kCtaDepositante, kCtaSucursal, kCtaCuenta, kCtaNombre, kCtaComentario,
                       kCtaExiste, kColumnasCuenta };

  claPantalla Pantalla;

  QComboBox *coTip_per, *coTip_perR, *coCod_pai, *coCod_paiR, *coEstado;
  plataforma::CajaMascara *txNum_ced, *txNum_cedR;
  QLineEdit *txTip_per, *txNum_acc, *txCod_pai, *txEstado, *txRepresentante, *txTip_perR, *txCod_paiR, *txTimestamp;
  QLineEdit *txNem_dep, *txNem_suc, *txCliente, *txEmisor;
  QLineEdit *txApellido1, *txApellido2, *txNombres, *txFecha_nacimiento, *txNom_acc;
  QLineEdit *txApellido1R, *txApellido2R, *txNombresR;
  QLineEdit *txDir_acc, *txApa_pos, *txTel_ofi1, *txTel_ofi2, *txTel_hab, *txNum_fax1, *txNum_fax2, *txDir_int;
  QLineEdit *txFecha_ingreso, *txOficio_exento, *txFecha_ven_oficio;
  QCheckBox* veExento;
  EtiquetaClic *etTipoPersonaR, *etDocumentoR;
  QTabWidget* Cejillas;
  plataforma::Cuadricula *Accionistas, *Emisores, *Cuentas;
  plataforma::BarraHerramientas* BarraMenu;
  plataforma::BarraEstado* beBarraEstado;
  QProgressBar* Avance;

  // Who works: read once at load.
  QString TipoEmpresa, DepositanteUsuario, SucursalUsuario, CodigoEmisor, PaisTrabajo;
  bool EsPersonaFisica = false;
  bool RepresentantePendiente = true;
  bool Importando = false;
  bool ImportacionActiva = false;
  std::vector<QStringList> Importados;  // the holders this import saved, in the file's order
  bool IdentificacionRevisada = false;
  bool AccionistaEncontrado = false;
  std::vector<claCuentaDepositante> CuentasEliminadas;

  // Every toolbar key comes here.
  void Tecla(const QString& clave);

  void TraspaseCodigos();
  void MuestreCodigos();
  // A code typed into a list without choosing an item goes to its field as typed: one longer
  // than the field is refused, told and focused, never cut; answers whether every code fits.
  bool CodigosCaben();
  // `identificacionAbierta`: a new holder's type and number boxes stay editable.
  void BloqueeDatosAccionista(bool identificacionAbierta = false);
  void DeshabiliteCampos();

  // The issuer and account links (CIMAACCI_Vinculos.cpp).
  void CargueEmisores();
  void CargueCuentas();
  void GrabeRelacionEmisor(const claEmisor& enlace, const QString& accion);
  void GrabeRelacionCuenta(const claCuentaDepositante& enlace, const QString& accion);

  // Identification and representative (CIMAACCI_Identificacion.cpp).
  // A full name into first surname, second surname and given names.
  static void SepareNombre(const QString& nombre, QLineEdit& apellido1, QLineEdit& apellido2, QLineEdit& nombres);
  void VerifiqueIdentificacion();
  void VerifiqueRepresentante();
  void EscojaRepresentante();

  // Imports the holders of a text file, as the key "importar" does once the file is chosen.
  void ImporteArchivo(const QString& archivo);

  // The fixed search condition of a company type ("BOLSA", "EMISO" or a depositant's).
  // The print form's criterion out of the register's last search: what follows its first
  // "where" and the blank after it; "1=1" and its ordering when it had no condition.
  static QString CriterioImpresion(const QString& ultima);
  // A new registration-form print on the last search, beside the register.
  void AbraImpresion();
  static QString CondicionFija(const QString& tipoEmpresa, const QString& emisor, const QString& depositante,
                               const QString& sucursal);

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla&) override {}
  void manCalculeOtrosValores() override { MuestreCodigos(); }
  void manLleneCamposVisibles() override;
  void manValidarCampos(const ModoPantalla& modo) override;
  void manCalcularAntesDeGrabar(const ModoPantalla& modo) override;

 private:
  // Building and loading.
  void CreeControles();
  QWidget* CreeCejillaFisica();
  QWidget* CreeCejillaJuridica();
  QWidget* CreeCejillaComun();
  QWidget* CreeCejillaOtros();
  void CreeCuadriculasVinculos();
  void LeaUsuario();
  void LleneListas();
  void Configure();
  void ConecteFoco();
  void ConecteVinculos();

  // Import from a text file (CIMAACCI_Importacion.cpp).
  void Importe();
  void ImporteLinea(CorridaImportacion& corrida, int numero, const QString& linea);
  void ImporteRepresentante(const QString& tipo, const QString& documento, const QStringList& nombres,
                            const QString& pais);

  // Keys of the form's own.
  void PasosDespuesDeGrabar();
  void Borre();
  void BorreFila(int fila);
  void Confirme();
  void ConfirmeFila(int fila);
  void Mensaje(const QString& texto);
  // Chooses the item whose first `largo` characters are `codigo`; none when none matches.
  static void ElijaPorCodigo(QComboBox* lista, const QString& codigo, int largo);

  // Identification checks.
  void SalgaTipoPersona();
  void SalgaNumeroDocumento();
  void SalgaTipoPersonaR();
  void SalgaExento();
  bool LongitudValida(QString& error) const;
  QString NombreAccionista() const;
  void MuestreUnAccionista(const QString& nombre, const QString& tipo, const QString& numero, const QString& numAcc);
  void LimpieRepresentante(bool tambienTipo);
  // The representative from the current row's first five columns: number, surnames, names, country.
  void LeaRepresentante();
  void AnteTipoAceptado();

  // Link grids.
  bool ImpidaEdicionEmisor(int fila, int columna) const;
  bool ImpidaEdicionCuenta(int columna, int fila) const;
  void CambioEmisor(int fila, int columna);
  void CambioCuenta(int fila, int columna);
  void ClicEmisor(int fila, int columna);
  void ClicCuenta(int fila, int columna);
  void NombreCuentaFila(int fila);
  void BorreFilasIncompletas();
  QString Auditoria() const;

  plataforma::ListaImagenes imagenes_;
  std::unique_ptr<claTiposDePersona> tipos_;
};
