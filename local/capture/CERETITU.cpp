#include "local/capture/CERETITU.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/EntidadInforme.h"
#include "platform/ui/Mensajes.h"

using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;

using ControlesCaptura::Boton;
using ControlesCaptura::Marco;
using ControlesCaptura::Opcion;

namespace ceretitu_cpp {

constexpr int kAncho = 130;
constexpr int kLargoPagina = 90;
const QString kSentoria = QStringLiteral("Sentoria");

// Blanks up to the field's start column; a longer line is left as it is.
QString Hasta(const QString& linea, int columna) { return linea.leftJustified(columna - 1, QLatin1Char(' ')); }
QString Blancos(int n = kAncho) { return QString(n, QLatin1Char(' ')); }
bool Positivo(const QString& texto) { return texto.trimmed().toLongLong() > 0; }
QString RecorteDerecho(QString t) {
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}
QString Total(const NumeroDecimal& v) {
  return ModUtil::FormateeConMascara(v, QStringLiteral("##,####,###,##0.00")).rightJustified(18, QLatin1Char(' '));
}

}  // namespace ceretitu_cpp

CERETITU::CERETITU(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CERETITU"));
  setWindowTitle(QStringLiteral("Reporte de Títulos Digitados"));
  auto* g = new QGridLayout(this);
  Entidad = new EntidadInforme(ceretitu_cpp::kSentoria, false, this);
  g->addWidget(Entidad, 0, 0, 1, 2);
  QGroupBox* mercado = Marco(this, "Frame3D3", "<Mercado>");
  MP = Opcion(mercado, "MP", "M.P.");
  MS = Opcion(mercado, "MS", "M.S.");
  AMBOS = Opcion(mercado, "AMBOS", "Ambos", true);
  QGroupBox* impresion = Marco(this, "Frame3D4", "<Impresión>");
  Impresos = Opcion(impresion, "Impresos", "Impresos");
  NoImpresos = Opcion(impresion, "NoImpresos", "No Impresos");
  AMBAS = Opcion(impresion, "AMBAS", "Ambos", true);
  g->addWidget(mercado, 1, 0), g->addWidget(impresion, 1, 1);
  auto* botones = new QHBoxLayout;
  cmdimprime = Boton(this, "cmdimprime", "imprimir", "Imprimir el informe");
  cmdvisualizar = Boton(this, "cmdvisualizar", "visualizar", "Ver el informe en pantalla");
  CmdSalir = Boton(this, "CmdSalir", "salir", "Salir");
  botones->addWidget(cmdimprime), botones->addWidget(cmdvisualizar), botones->addWidget(CmdSalir);
  g->addLayout(botones, 2, 0, 1, 2);
  connect(Entidad->depositante, &QRadioButton::clicked, this, [this] {
    for (QRadioButton* o : {MP, MS, AMBOS}) o->setEnabled(true);
    AMBOS->setChecked(true);
  });
  connect(Entidad->emisor, &QRadioButton::clicked, this, [this] {
    MP->setChecked(true);
    MS->setEnabled(false), AMBOS->setEnabled(false);
  });
  for (QRadioButton* o : {MP, MS, AMBOS})
    connect(o, &QRadioButton::clicked, this, [] { CERUTINA::EnvieTeclas(QStringLiteral("{TAB}")); });
  connect(cmdimprime, &QPushButton::clicked, this, [this] { GenereReporte(QStringLiteral("IMPRESORA")); });
  connect(cmdvisualizar, &QPushButton::clicked, this, [this] { GenereReporte(QStringLiteral("PANTALLA")); });
  connect(CmdSalir, &QPushButton::clicked, this, &QDialog::close);
  AjusteTipoEmpresa();
}

void CERETITU::AjusteTipoEmpresa() {
  Entidad->AjusteTipoEmpresa();
  const QString& tipo = Entidad->TipoEmpresa();
  if (tipo == QLatin1String("EMISO")) {
    MP->setChecked(true);
    MS->setEnabled(false), AMBOS->setEnabled(false);
  } else if (tipo == QLatin1String("PUEST") || tipo == QLatin1String("BOLSA")) {
    for (QRadioButton* o : {MP, MS, AMBOS}) o->setEnabled(true);
    AMBOS->setChecked(true);
  }
}

// The conditions after the state: market, then the issuer or the depositant and branch.
QString CERETITU::Condiciones() const {
  QString c;
  if (MP->isChecked()) c += QStringLiteral(" and a.ind_mer = 'P'");
  if (MS->isChecked()) c += QStringLiteral(" and a.ind_mer = 'S'");
  if (Entidad->PorEmisor()) return c + QStringLiteral(" and b.nem_emi = ") + EncierreEnComillas(Entidad->dep_emi->text());
  c += QStringLiteral(" and b.pue_ven = ") + EncierreEnComillas(Entidad->dep_emi->text());
  if (!Entidad->Sucursal->text().isEmpty())
    c += QStringLiteral(" and b.suc_ven = ") + EncierreEnComillas(Entidad->Sucursal->text());
  return c;
}

QString CERETITU::Consulta() const {
  QString impresion;
  if (Impresos->isChecked()) impresion = QStringLiteral(" and c.ind_imp = '1'");
  if (NoImpresos->isChecked()) impresion = QStringLiteral(" and c.ind_imp = '0'");
  return QStringLiteral(
             "select c.num_ope, c.num_tit, c.num_amo, c.num_cup, fecha1 = convert(char(10), c.fec_ven, 103), "
             "c.val_fa, c.ind_exi, b.pue_com, b.des_tit, ind_mer, b.pue_ven, d.mon_ins, d.ind_tit, c.ind_ext "
             "from marbo..CEOPENDI a, marbo..CEDETITU b, marbo..CETITULO c, marbo..CEINSTRU d "
             "where b.num_ope = a.num_ope and c.num_ope = b.num_ope and a.est_ope = '000'") +
         Condiciones() + impresion +
         QStringLiteral(" and d.nem_ins = b.nem_ins order by c.num_ope, c.num_tit, c.num_amo, c.num_cup, c.fec_ven");
}

void CERETITU::GenereReporte(const QString& destino) {
  if (!Entidad->RevisaCodigo()) return;
  colones_ = dolares_ = NumeroDecimal();
  const bool impresora = destino == QLatin1String("IMPRESORA");
  CorridaClasica corrida(destino);
  corrida.ContadorPaginas = &pagina_;
  corrida.ContadorLineas = &lineas_;
  bool hubo = false;
  const bool bien = corrida.Ejecute([&] {
    corrida.PrepareDestino();
    ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103),convert(char(27),getdate(),109)"));
    if (Funciones_Varias::HayFila()) {
      fecha_ = Funciones_Varias::DevuelvaColumna(1);
      hora_ = CERUTINA::HoraEstilo109(Funciones_Varias::DevuelvaColumna(2));
    }
    ModUtil::CanceleResultados();
    nombre_ = ceretitu_cpp::RecorteDerecho(ModUtil::DevuelvaValor(
        Entidad->PorEmisor()
            ? QStringLiteral("select nom_emi from marbo..CEMISORE where nem_emi = ") + EncierreEnComillas(Entidad->dep_emi->text())
            : QStringLiteral("select nom_dep from marbo..CEDEPOSI where nem_dep = ") + EncierreEnComillas(Entidad->dep_emi->text())));
    pagina_ = 0, lineas_ = 0;
    gAnchoInforme = ceretitu_cpp::kAncho;
    if (!Entidad->PorEmisor() && Entidad->Sucursal->text().isEmpty()) {
      plataforma::MsgBox(QStringLiteral(" Debe de Digitar la Sucursal"), plataforma::vbQuestion, ceretitu_cpp::kSentoria);
      Entidad->Sucursal->setFocus();
      return;
    }
    operacion_.clear(), titulo_.clear();
    ModUtil::EjecuteSql(Consulta());
    QStringList fila;
    while (Funciones_Varias::HayFila()) {
      fila.clear();
      for (int c = 1; c <= 14; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
      if (!hubo) ImprimaEncabezado(corrida);
      hubo = true;
      Escriba(corrida, Detalle(fila));
    }
    ModUtil::CanceleResultados();
    if (!hubo) {
      plataforma::MsgBox(QStringLiteral("No hay titulos digitados para esta entidad, favor verifique"),
                         plataforma::vbCritical);
      return;
    }
    Totales(corrida, impresora);
    corrida.Termine();
  });
  if (bien && hubo && impresora && !Impresos->isChecked() && pagina_ > 0) Marque();
}

QString CERETITU::Detalle(const QStringList& f) {
  QString l;
  const QString operacion = ceretitu_cpp::RecorteDerecho(f[0]);
  if (operacion != operacion_) l += operacion, operacion_ = operacion, titulo_.clear();
  l = ceretitu_cpp::Hasta(l, 15);
  if (f[1] != titulo_) l += f[1], titulo_ = f[1];
  l = ceretitu_cpp::Hasta(l, 30);
  if (ceretitu_cpp::Positivo(f[2])) l += f[2];
  l = ceretitu_cpp::Hasta(l, 45);
  if (ceretitu_cpp::Positivo(f[3])) l += f[3];
  l = ceretitu_cpp::Hasta(l, 59) + f[4];
  const NumeroDecimal valor = ModUtil::LeaNumero(f[5]).value_or(NumeroDecimal());
  l = ceretitu_cpp::Hasta(l, 72) + ModUtil::FormateeConMascara(valor, QStringLiteral("####,###,##0.00")).rightJustified(15, QLatin1Char(' ')) +
      QStringLiteral("  ");
  l = ceretitu_cpp::Hasta(l, 89) + f[6];
  l = ceretitu_cpp::Hasta(l, 96) + (f[8].trimmed() == QLatin1String("03") ? f[10] : f[7]);
  const QString destino = f[8].trimmed();
  l = ceretitu_cpp::Hasta(l, 106) + (destino == QLatin1String("01")   ? QStringLiteral("Comp.")
                       : destino == QLatin1String("02") ? QStringLiteral("QVD")
                                                        : QStringLiteral("Vend."));
  l = ceretitu_cpp::Hasta(l, 118) + f[9];
  l = ceretitu_cpp::Hasta(l, 127);
  if (ceretitu_cpp::RecorteDerecho(f[13]) == QLatin1String("S")) l += QLatin1Char('S');
  if (f[12].trimmed() == QLatin1String("C") || !ceretitu_cpp::Positivo(f[3]))
    (f[11].trimmed() == QLatin1String("01") ? colones_ : dolares_) += ModUtil::RedondeeDecimal(valor, 2);
  return l;
}

// At the page's length: a new sheet (three empty lines on the viewer) and the heading.
void CERETITU::SaltePagina(CorridaClasica& corrida) {
  if (lineas_ < ceretitu_cpp::kLargoPagina) return;
  corrida.SaltePagina();
  ImprimaEncabezado(corrida);
}

void CERETITU::Escriba(CorridaClasica& corrida, const QString& linea) {
  SaltePagina(corrida);
  corrida.Escriba(linea);
}

void CERETITU::ImprimaEncabezado(CorridaClasica& corrida) {
  ++pagina_;
  const QString raya(ceretitu_cpp::kAncho, QLatin1Char('_'));
  for (const QString& linea : {
           ceretitu_cpp::Blancos(54) + QStringLiteral("Sistema de Custodia"),
           QStringLiteral("Sentoria S.A.              D E T A L L E   D E   T I T U L O S   D I G I T A D O S                  "
                          "Fecha  : ") + fecha_,
           CERUTINA::CentreParejo(nombre_, ceretitu_cpp::kAncho).leftJustified(110, QLatin1Char(' ')) + QStringLiteral("Hora   : ") + hora_,
           ceretitu_cpp::Blancos(110) + QStringLiteral("Página : ") + ModUtil::FormateeConMascara(QString::number(pagina_), QStringLiteral("##0")),
           raya,
           QStringLiteral("Número Oper.  Título Número  Amort. Número  Cupón Número  Fecha Venc.    Valor  Facial  IE  "
                          "Entr. Depo.  Destino  Mercado  Extrav."),
           raya})
    corrida.Escriba(linea);
  lineas_ = 7;
}

void CERETITU::Totales(CorridaClasica& corrida, bool impresora) {
  if (lineas_ > 55) {
    while (lineas_ < 65) Escriba(corrida, ceretitu_cpp::Blancos());
    ImprimaEncabezado(corrida);
  }
  Escriba(corrida, ceretitu_cpp::Blancos());
  Escriba(corrida, ceretitu_cpp::Blancos());
  Escriba(corrida, CERUTINA::AjusteDerecha(QStringLiteral("Total en ") + QStringLiteral("Colones") + QStringLiteral(": "), 68) +
                       ceretitu_cpp::Total(colones_));
  Escriba(corrida, ceretitu_cpp::Blancos());
  Escriba(corrida, ceretitu_cpp::Blancos(50) + QStringLiteral("Total en Dolares: ") + ceretitu_cpp::Total(dolares_));
  if (impresora) {
    SaltePagina(corrida);
    corrida.Escriba(QString(CERUTINA::kSaltoPagina));
  } else {
    while (lineas_ < 65) corrida.Escriba(ceretitu_cpp::Blancos());
  }
}

// After the document ended well, in one transaction.
bool CERETITU::Marque() {
  QString c = Condiciones();
  return ModUtil::EjecuteTodoONada(
             {QStringLiteral("update marbo..CETITULO set ind_imp = '1' from marbo..CEOPENDI a, marbo..CEDETITU b, "
                             "marbo..CETITULO c where b.num_ope = a.num_ope and c.num_ope = b.num_ope and "
                             "a.est_ope = '000'") +
              c + QStringLiteral(" and c.ind_imp = '0'")})
      .confirmado;
}
