// The securities accounts of depositants' clients (marbo..CECUENTA): a plain form whose toolbar
// drives everything. The user picks a depositant and branch, types or picks an account number
// (its check digit computed), identifies the holder (named from the depository's own accounts
// or from the central registry), sets state and marks, and saves: first to the depository, then
// to the central registry, the account staying pending ('P') when the registry cannot take it.
// An exempt account carries a list of issuer-currency pairs under an official letter.
// A depositant's own user (SoloTerceros) is bound to its depositant and branch and works on
// client accounts only; the exchange and the regulator create only own accounts (000000).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/ui/BarraHerramientas.h"

class EtiquetaClic;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class BarraEstado;
class Cuadricula;
}  // namespace plataforma

class CIMACUEN : public QWidget {
 public:
  explicit CIMACUEN(QWidget* padre = nullptr);

  // Grid columns.
  enum ColumnaCuenta { kCuenta, kEntidad, kSucursal, kDescripcion, kTipo, kIdentificacion, kExenta, kResidente, kExtranjero };
  enum ColumnaExento { kEmisor, kMoneda, kControl };

  EtiquetaClic* lblEntidad;
  QLineEdit *txDepositante, *txSucursal, *txNom_dep, *txtnom_suc;
  QLineEdit *txttip_cta, *txtEntidad, *txtRelleno, *txtNum_cta, *txtDigito;
  QComboBox* cotip_inv;
  QLineEdit *txNum_ced, *txtDescripcion, *txtEmail;
  QLabel* lblFecMod;
  QGroupBox* FrmEstados;
  QRadioButton *optActiva, *optInactiva, *optSuspendida, *optPendiente;
  QGroupBox* FrmEstado;
  QCheckBox *chkExtranjero, *chkResidente, *chkExenta;
  QGroupBox* frmExenta;
  plataforma::Cuadricula* Exentos;
  QLabel *lblnum_ofi, *lblFecha, *lblMotivo;
  QLineEdit *txtnum_ofi, *txFecha, *txtMotivo;
  QPushButton* CmdBorraLinea;
  QGroupBox* Frame4;
  QLineEdit *txtHlpCuenta, *txtHlpDepos, *txtHlpIdent, *txtHlpDescripcion;
  plataforma::Cuadricula* tabla;
  plataforma::BarraHerramientas* BarraMenu;
  plataforma::BarraEstado* Mensajes;

  // Every toolbar key comes here (compared in lower case).
  void Tecla(const QString& clave);

  void LLENA_COMBOS();
  void llamaDigitoVerificador();
  static int CalculeDigitoVerificador(int inicio, const QString& texto, const QString& pesos);
  // False when the depositant does not exist (box emptied, focus sent back to it).
  bool validaDepositante();
  void llena_grid();
  bool VERIFICA_DATOS();
  void LimpiePantalla();
  void AlmaceneCuenta();
  void MuestreCuenta();
  void EscojaCuenta(int fila);

  // Exemptions.
  void llena_grid_exentos();
  void LimpiaHileras();
  void LlenaHileras();
  bool VerifiqueExentos() const;
  void GrabeExentos();
  void BorreLinea();

  // Account files.
  void GenereArchivoCuentas();
  void CargueCorreos();

  // Holder identification.
  void BusqueNombre();
  void VerifiqueIdentificacion(const QString& cedula, const QString& tipo, const QString& depositante);
  bool ValidaIdentificacion(const QString& tipo, const QString& cedula);

  bool SoloTerceros = false;
  bool CuentaLeida = false;
  int CambioExentos = 0;
  int ExentaAlMostrar = 0;
  int Exenta = 0;
  QStringList Hileras;
  int CantidadPares = 0;
  bool HilerasExcedidas = false;

 private:
  void CreeControles();
  void CreeExentos();
  void Conecte();
  void ConecteExentos();
  void ConecteBusqueda();
  void SalgaCuenta();
  void EntreIdentificacion();
  void MarqueExenta(bool marcada);
  void CaraExenta(bool completa);
  void MuestreExentos();
  bool AcepteCelda(int fila, int columna, const QString& texto);
  void SigaEnMoneda(int fila);
  void Avise(const QString& texto, QWidget* foco);
  QString Estado() const;
  QString AccionRegistro(bool nueva) const;
  // The account's key as a condition: " where " or " and " first, its columns under `alias`.
  QString Llave(const QString& union_ = QStringLiteral(" where "), const QString& alias = QString()) const;
  QString NumeroCuenta() const;
  QString TipoCodigo() const;
  QString CedulaLimpia() const;
  QString Base() const;
  bool GuardeLocal(const QString& procedimiento, QString& codigo);
  bool LlameRegistro(bool nueva);
  void MarquePendiente();

  plataforma::ListaImagenes imagenes_;
  QString hlpAntes_;  // what a search box held when it took the focus
};
