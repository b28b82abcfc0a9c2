// "Mantenimiento de Garantías Aportadas": a repurchase operation of the exchange looked up by
// its number, with its initial guarantee (the title and the repo terms, valued and with its
// coverage), its contributions and its transfer instructions; a security available in the
// user's custody valued and sent to the trust as a transfer instruction, under a second user's
// authority. The screen reads and values; it writes no guarantee rows itself.
#pragma once

#include <QString>
#include <QWidget>
#include <map>

class EtiquetaClic;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace plataforma {
class BarraHerramientas;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class REMANGAR : public QWidget {
 public:
  explicit REMANGAR(QWidget* padre = nullptr);

  plataforma::BarraHerramientas* Tbar2;
  // Header.
  EtiquetaClic* Label7;
  QLineEdit *txtopera, *VendedorTxt, *txtCuentaHeader, *Txtfacial, *txtval_fa, *txtTransadoActualizado,
      *txtGarantiaRequerido, *txtMontoCobertura, *txtPorcentajeCobertura, *txtCuentaLarga;
  QTabWidget* SSTab1;
  QWidget* DatosGar;
  // "Título".
  QLineEdit *txtISIN, *txtinstru, *txtEmisor, *codigoMoneda, *nombreMoneda, *Txttasa, *txtPremio, *txtdiasven,
      *txtdiasint, *txtdiaspro, *txtTransadoAporte, *txtPrecioVectorAporte;
  QLabel* lblTransadoAporte;  // "Transado", hidden with its box
  QComboBox* cboperio;
  QGroupBox* Frame3D1;
  plataforma::CajaMascara *mskfec_ven, *mskfec_int, *mskfec_pro;
  // "Recompra".
  QLineEdit *Txtrendi, *txtgar_reco, *cbomone_liq, *cbomone_liq_Nombre, *txtval_tra, *txtgaran_min, *txtgaran_mar,
      *txtDiasRecompra, *txtFechaPacto, *txtFechaRecompra, *txtDiasAcumualados, *txtFactor, *txtGarntiaActualizado;
  plataforma::Cuadricula *tablaAportes, *tablaTraspasos;
  // "Solicitud de Traspaso".
  EtiquetaClic* lblISINTraspaso;
  QLabel* Label18;
  QLineEdit *txtISINTraspaso, *txtEmisorTraspaso, *txtInstrumentoTraspaso, *txtSerieTraspaso, *txtMontoTraspaso,
      *txtEstadoTraspaso, *txtCuentaCustodia, *txtCENAC, *txtMultiplos, *txtTasaIntrumentoAporte,
      *txtDiasAcumuladosAporte, *txtPrecioSucio, *txtAporte, *txtTransadoTraspaso;
  QPushButton *Command2, *btnIncluirOrden;

  void Form_Activate();
  void LimpiePantalla();
  void DeshabiliteGarantia();
  void fecha_hora(QString& fecha, QString& hora, const QString& estilo);
  void Label7_Click();
  // Leaving the operation box.
  void CargueOperacion();
  void LleneAportes();
  void LleneTraspasos();
  void lblISINTraspaso_Click();
  void Command2_Click();
  void ValideGarantia();
  // false when the instrument is not found.
  bool valida_ins(QString& fechas, QString& titCup, QString& forPuja);
  bool valida_emi();
  void btnIncluirOrden_Click();

  // The 30/360 days from one date to another ("dd-mm-yyyy" or "dd/mm/yyyy"); `actual` when
  // either is no date.
  static int CalculeDias360(const QString& desde, const QString& hasta, int actual);

  const QString& Hoy() const { return hoy_; }
  int DiasVencimiento() const { return diasVen_; }
  int DiasAcumulados() const { return diasAcu_; }
  int DiasPago() const { return diasPro_; }

 private:
  struct MontosEnvio;  // the request's amounts as read at processing

  void ConstruyaControles();
  QWidget* ConstruyaEncabezado();
  QWidget* ConstruyaSubyacente();
  QWidget* ConstruyaAportes();
  QWidget* ConstruyaTraspasos();
  QLabel* Fila(QGridLayout* rejilla, int fila, int par, const char* texto, QWidget* control, QWidget* segundo = nullptr);
  void ConecteEventos();
  void Boton(const QString& clave);

  void MuestreOperacion();
  void MuestreCobertura();
  void OculteTransadoAporte();
  void LeaMinimos(const QString& puesto, const QString& sucursal);
  void VacieSolicitud(bool conCentro);
  void LlenePosicion();
  void CuenteDias();
  QString SentenciaValoracion(const QString& monto) const;
  void MuestreValoracion(bool conTransado);
  void AviseSinPrecio();
  bool Autorizante(QString& autoriza);
  bool Numeros(MontosEnvio& m) const;
  QString SentenciaInstruccion(const MontosEnvio& m, int consecutivo, const QString& autoriza) const;
  int SiguienteConsecutivo() const;
  bool Registrada(const MontosEnvio& m, int consecutivo) const;
  QString TextoBitacora(const MontosEnvio& m, bool realizado) const;

  std::map<QString, QLabel*> etiquetas_;  // the captions DeshabiliteGarantia disables
  QString hoy_;      // "dd-mm-yyyy", a 31st written as the 30th
  int diasVen_ = 0, diasAcu_ = 0, diasPro_ = 0;
  QString tipoAporte_;
  bool multiploFallido_ = false;  // the last valuation's face was no multiple of the issue
};
