#include "intl/assignment/CIPRASICOV.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace ciprasicov_cpp {

using Numero = ModUtil::NumeroDecimal;

struct Columna {
  const char* arriba;
  const char* abajo;
  const char* formato;
};

const Columna kDistribucion[] = {{"Cliente", "", ""},        {"Nombre", "", ""},         {"Cantidad", "títulos", "#,##0"},
                                 {"Facial por", "título", "#,##0.00"}, {"Monto", "", "#,##0.00"},
                                 {"Títulos", "vendidos", "#,##0"},     {"Vendido", "", "#,##0.00"},
                                 {"Saldo", "", "#,##0.00"},  {"Cst", "", ""},            {"Sbc", "", ""}};
const Columna kVentas[] = {
    {"Venta", "", ""}, {"Vendido", "", "#,##0.00"}, {"Asignado", "", "#,##0.00"}, {"Saldo", "", "#,##0.00"}};
const Columna kRelaciones[] = {{"Cliente", "", ""},           {"Cantidad", "títulos", "#,##0"},
                               {"Facial por", "título", "#,##0.00"}, {"Vendido", "", "#,##0.00"},
                               {"Operación", "de venta", ""}, {"Cst", "", ""},
                               {"Sbc", "", ""}};

template <std::size_t N>
plataforma::Cuadricula* Cree(QGroupBox* marco, const char* nombre, const Columna (&columnas)[N]) {
  auto* g = new plataforma::Cuadricula(marco);
  g->setObjectName(QString::fromUtf8(nombre));
  g->FijeColumnas(static_cast<int>(N));
  for (int c = 0; c < static_cast<int>(N); ++c) {
    const Columna& k = columnas[c];
    if (*k.abajo)
      g->FijeTituloColumna(c, QString::fromUtf8(k.arriba), QString::fromUtf8(k.abajo));
    else
      g->FijeTituloColumna(c, QString::fromUtf8(k.arriba));
    if (*k.formato) {
      g->FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(k.formato)));
      g->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  auto* caja = new QHBoxLayout(marco);
  caja->addWidget(g);
  return g;
}

// Rows as the model has them, keeping the grid's own rows so an edit in progress survives.
void Vuelque(plataforma::Cuadricula& g, const std::vector<QStringList>& filas, int filaEditada, int columnaEditada) {
  while (g.CantidadFilas() > static_cast<int>(filas.size())) g.ElimineFila(g.CantidadFilas() - 1);
  while (g.CantidadFilas() < static_cast<int>(filas.size())) g.AgregueFila(QStringList());
  for (int f = 0; f < static_cast<int>(filas.size()); ++f)
    for (int c = 0; c < filas[static_cast<std::size_t>(f)].size(); ++c)
      if (f != filaEditada || c != columnaEditada) g.FijeTexto(f, c, filas[static_cast<std::size_t>(f)][c]);
}

int Primera(const plataforma::Cuadricula& g) {
  const auto s = g.FilasSeleccionadas();
  return s.empty() ? -1 : s.front();
}

}  // namespace ciprasicov_cpp

CIPRASICOV::CIPRASICOV(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRASICOV"));
  setWindowTitle(QStringLiteral("Asignación de operación de compra a una oferta venta"));
  Menu = new plataforma::BarraHerramientas(this);
  Menu->setObjectName(QStringLiteral("Menu"));
  Menu->AgregueBoton(QStringLiteral("confirmar"), QStringLiteral("Aplicar seleción a la venta"));
  Menu->AgregueBoton(QStringLiteral("todos"), QStringLiteral("Marcar todos"));
  Menu->AgregueBoton(QStringLiteral("ninguno"), QStringLiteral("Eliminar todas las marcas"));
  Menu->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Terminar"));
  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& c) { Menu_ButtonClick(c); });

  txOperacion = new QLineEdit(this);
  txOperacion->setObjectName(QStringLiteral("txOperacion"));
  txOperacion->setMaxLength(12);
  txOperacion->setEnabled(false);
  txVendido = new plataforma::CajaMascara(this);
  txVendido->setObjectName(QStringLiteral("txVendido"));
  txVendido->FijeFormato(ModUtil::Formato(QStringLiteral("#,##0.00")));
  txVendido->setEnabled(false);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(txOperacion);
  cabecera->addWidget(new QLabel(QStringLiteral("Monto total vendido"), this));
  cabecera->addWidget(txVendido);

  Marco1 = new QGroupBox(QStringLiteral("Distribución de la operación"), this);
  Marco1->setObjectName(QStringLiteral("Marco1"));
  Marco2 = new QGroupBox(QStringLiteral("Ventas asociadas a la operación"), this);
  Marco2->setObjectName(QStringLiteral("Marco2"));
  Marco3 = new QGroupBox(QStringLiteral("Relación entre clientes y ventas"), this);
  Marco3->setObjectName(QStringLiteral("Marco3"));
  Distribucion = ciprasicov_cpp::Cree(Marco1, "Distribución", ciprasicov_cpp::kDistribucion);
  Ventas = ciprasicov_cpp::Cree(Marco2, "Ventas", ciprasicov_cpp::kVentas);
  Relaciones = ciprasicov_cpp::Cree(Marco3, "Relaciones", ciprasicov_cpp::kRelaciones);
  Relaciones->FijeEditable(true);
  // its lines are the associations made by a double click; the user deletes them, adds none
  Relaciones->FijeBorradoDelUsuario(true);

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addLayout(cabecera);
  columna->addWidget(Marco1, 1);
  columna->addWidget(Marco2, 1);
  columna->addWidget(Marco3, 1);

  connect(Distribucion, &plataforma::Cuadricula::DobleClic, this, [this](int) { Asocie(); });
  connect(Ventas, &plataforma::Cuadricula::DobleClic, this, [this](int) { Asocie(); });
  connect(Relaciones, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int fila, int columna, const QString& texto, bool& rechazar) {
            const auto error = vinculo_.EditeRelacion(fila, columna, ModUtil::LeaNumeroInicial(texto));
            rechazar = error.has_value();
            if (error) {
              plataforma::MsgBox(*error);
              return;
            }
            Refresque(fila, columna);
          });
  connect(Relaciones, &plataforma::Cuadricula::AntesDeBorrarLinea, this, [this](int fila, bool& rechazar) {
    const auto error = vinculo_.BorreRelacion(fila);
    rechazar = error.has_value();
    if (error) {
      plataforma::MsgBox(*error);
      return;
    }
    // The grid removes the line itself right after.
    Refresque(fila, -2);
  });
}

void CIPRASICOV::Llene(const std::vector<VinculoOfertas::Linea>& lineas, const QStringList& nombres,
                       const std::vector<QStringList>& propuesta) {
  vinculo_ = VinculoOfertas(pFungible);
  nombres_ = nombres;
  vinculo_.lineas = lineas;
  for (const QStringList& p : propuesta) {
    const ciprasicov_cpp::Numero titulos = ModUtil::LeaNumeroInicial(p.value(1));
    const ciprasicov_cpp::Numero facial = ModUtil::LeaNumeroInicial(p.value(2));
    const ciprasicov_cpp::Numero monto = titulos * facial;
    const QString venta = p.value(3).trimmed();
    vinculo_.relaciones.push_back({p.value(0).trimmed(), titulos, facial, monto, venta, p.value(4), p.value(5)});
    auto v = std::find_if(vinculo_.ventas.begin(), vinculo_.ventas.end(),
                          [&](const VinculoOfertas::Venta& x) { return x.numero == venta; });
    if (v == vinculo_.ventas.end())
      vinculo_.ventas.push_back({venta, monto, monto, ciprasicov_cpp::Numero()});
    else {
      v->vendido += monto;
      v->asignado = v->vendido;
    }
  }
  std::stable_sort(vinculo_.ventas.begin(), vinculo_.ventas.end(),
                   [](const VinculoOfertas::Venta& a, const VinculoOfertas::Venta& b) { return a.numero < b.numero; });

  for (int c : {1, 2, 3}) Relaciones->FijeColumnaOculta(c, false);
  if (pFungible) {
    for (int c : {1, 2}) Relaciones->FijeColumnaOculta(c, true);
    for (int c : {2, 3, 5}) Distribucion->FijeColumnaOculta(c, true);
  } else {
    Relaciones->FijeColumnaOculta(3, true);
    for (int c : {4, 6}) Distribucion->FijeColumnaOculta(c, true);
  }
  if (pSinCustodia) {
    for (int c : {8, 9}) Distribucion->FijeColumnaOculta(c, true);
    for (int c : {5, 6}) Relaciones->FijeColumnaOculta(c, true);
  } else {
    Marco2->setTitle(QStringLiteral("Ofertas de venta asociadas a la operación"));
    Marco3->setTitle(QStringLiteral("Relación entre clientes y ofertas"));
    Ventas->FijeTituloColumna(0, QStringLiteral("Oferta"));
    Ventas->FijeTituloColumna(1, QStringLiteral("Comprometido"));
    Relaciones->FijeTituloColumna(3, QStringLiteral("Comprometido"));
    Relaciones->FijeTituloColumna(4, QStringLiteral("Oferta"));
    Distribucion->FijeTituloColumna(5, QStringLiteral("Títulos"), QStringLiteral("comprometidos"));
    Distribucion->FijeTituloColumna(6, QStringLiteral("Comprometido"));
  }
  Refresque();
  Funciones_Varias::AjusteAnchoCuadricula(*Relaciones);
  Funciones_Varias::AjusteAnchoCuadricula(*Distribucion);
}

void CIPRASICOV::Refresque(int filaEditada, int columnaEditada) {
  std::vector<QStringList> filas;
  for (const auto& l : vinculo_.lineas)
    filas.push_back({l.cliente, QString(), l.titulos.Texto(), l.facial.Texto(), l.monto.Texto(),
                     l.titulosVendidos.Texto(), l.vendido.Texto(), l.saldo.Texto(), l.custodia, l.subcustodia});
  for (int f = 0; f < static_cast<int>(filas.size()); ++f) filas[static_cast<std::size_t>(f)][1] = nombres_.value(f);
  ciprasicov_cpp::Vuelque(*Distribucion, filas, -1, -1);
  filas.clear();
  for (const auto& v : vinculo_.ventas) filas.push_back({v.numero, v.vendido.Texto(), v.asignado.Texto(), v.saldo.Texto()});
  ciprasicov_cpp::Vuelque(*Ventas, filas, -1, -1);
  if (columnaEditada == -2) return;  // a line about to go: the grid drops it
  filas.clear();
  for (const auto& r : vinculo_.relaciones)
    filas.push_back({r.cliente, r.titulos.Texto(), r.facial.Texto(), r.monto.Texto(), r.venta, r.custodia, r.subcustodia});
  ciprasicov_cpp::Vuelque(*Relaciones, filas, filaEditada, columnaEditada);
}

void CIPRASICOV::Asocie() {
  if (const auto error = vinculo_.Asocie(ciprasicov_cpp::Primera(*Distribucion), ciprasicov_cpp::Primera(*Ventas))) {
    plataforma::MsgBox(*error);
    return;
  }
  Refresque();
}

void CIPRASICOV::Menu_ButtonClick(const QString& clave) {
  if (clave == QLatin1String("confirmar"))
    Confirme();
  else if (clave == QLatin1String("salir")) {
    pCancela = QStringLiteral("SI");
    close();
  }
}

void CIPRASICOV::Confirme() {
  if (const auto falta = vinculo_.VentaSinCubrir()) {
    plataforma::MsgBox(falta->second);
    Ventas->FijeFilaActual(falta->first, 0);
    Ventas->setFocus();
    return;
  }
  pCancela = vinculo_.Cambiado() && !Guarde() ? QStringLiteral("SI") : QStringLiteral("NO");
  close();
}

bool CIPRASICOV::Guarde() {
  const QString operacion = ModUtil::EncierreEnComillas(txOperacion->text());
  QStringList sentencias{QStringLiteral("execute custodia..sp_EST_ElimineVentasTemp @llave=") + pLlave};
  for (const auto& r : vinculo_.relaciones) {
    const QString venta = ModUtil::EncierreEnComillas(r.venta);
    sentencias << QStringLiteral("insert into custodia..INT_OFERTA_VENTA_TMP (llave,operacion,cod_cta,cod_sub,cantidad,"
                                 "facial,num_ofe,venta,custodia,subcustodia) values (") +
                      pLlave + QLatin1Char(',') + operacion + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(r.cliente.left(3)) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(r.cliente.right(3)) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(pFungible ? QStringLiteral("1") : r.titulos.Texto()) +
                      QLatin1Char(',') + (pFungible ? r.monto : r.facial).Texto() + QLatin1Char(',') + venta +
                      QLatin1Char(',') + venta + QLatin1Char(',') + ModUtil::EncierreEnComillas(r.custodia) +
                      QLatin1Char(',') + ModUtil::EncierreEnComillas(r.subcustodia) + QLatin1Char(')');
  }
  QString aviso;
  // The earlier relations go and the new ones come in together or not at all.
  const auto r = ModUtil::EjecuteTodoONada(sentencias, [&aviso](int indice) {
    if (indice != 0) return true;
    if (!Funciones_Varias::HayFila()) {
      aviso = QStringLiteral("Imposible la eliminación previa de relaciones con ventas, informe a MARBO/KTL");
      return false;
    }
    if (Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0")) return true;
    aviso = Funciones_Varias::DevuelvaColumna(2);
    return false;
  });
  if (!r.confirmado) {
    if (r.rechazado) plataforma::MsgBox(aviso);
    return false;
  }
  ModUtil::EjecuteSql(QStringLiteral("select count(*) from custodia..INT_OFERTA_VENTA_TMP where llave=") + pLlave +
                      QStringLiteral(" and operacion=") + operacion);
  const bool hay = Funciones_Varias::HayFila();
  const QString cuenta = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  if (cuenta != QString::number(vinculo_.relaciones.size())) {
    plataforma::MsgBox(QStringLiteral("No se agregaron todas las relaciones con ventas, informe a MARBO/KTL"));
    return false;
  }
  return true;
}
