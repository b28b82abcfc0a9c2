#include "picklists/FormaCodigos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/CETBAR.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

namespace forma_codigos_cpp {

struct BotonLista {
  const char* clave;
  const char* ayuda;
};

const BotonLista kBotones[] = {{"limpiar", "Limpiar los datos en pantalla"},
                               {"buscar", "Realizar la búsqueda"},
                               {"escoger", "Escoger el registro"},
                               {"salir", "Finalizar"}};

constexpr int kCajasPorFila = 2;

QString Texto(const char* utf8) { return QString::fromUtf8(utf8 ? utf8 : ""); }

}  // namespace forma_codigos_cpp

FormaCodigos::FormaCodigos(const DisenoConsulta& diseno, QWidget* padre)
    : FormaConsulta(padre), diseno_(diseno) {
  setObjectName(forma_codigos_cpp::Texto(diseno.nombre));
  setWindowTitle(forma_codigos_cpp::Texto(diseno.titulo));

  BarraMenu_ = new plataforma::BarraHerramientas(this);
  BarraMenu_->setObjectName(QStringLiteral("BarraMenu"));
  for (const forma_codigos_cpp::BotonLista& b : forma_codigos_cpp::kBotones) BarraMenu_->AgregueBoton(forma_codigos_cpp::Texto(b.clave), forma_codigos_cpp::Texto(b.ayuda));

  rejilla_ = new QGridLayout;
  for (std::size_t i = 0; i < diseno.cajas.size(); ++i) {
    const CajaBusqueda& c = diseno.cajas[i];
    auto* caja = new QLineEdit(this);
    caja->setObjectName(forma_codigos_cpp::Texto(c.nombre));
    const int fila = static_cast<int>(i) / forma_codigos_cpp::kCajasPorFila;
    const int columna = static_cast<int>(i) % forma_codigos_cpp::kCajasPorFila * 2;
    rejilla_->addWidget(new QLabel(forma_codigos_cpp::Texto(c.descripcion), this), fila, columna);
    rejilla_->addWidget(caja, fila, columna + 1);
    if (c.conTeclas) {
      plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
      plataforma::InstaleFiltroTeclas(
          caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
    }
    cajas_.push_back(caja);
  }

  grdConsulta_ = new plataforma::Cuadricula(this);
  grdConsulta_->setObjectName(QStringLiteral("grdConsulta"));
  grdConsulta_->FijeColumnas(static_cast<int>(diseno.titulos.size()));
  for (std::size_t i = 0; i < diseno.titulos.size(); ++i)
    grdConsulta_->FijeTituloColumna(static_cast<int>(i), forma_codigos_cpp::Texto(diseno.titulos[i]));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu_);
  columna->addLayout(rejilla_);
  columna->addWidget(grdConsulta_, 1);
  if (diseno.barraEstado) {
    BarraEstado_ = new plataforma::BarraEstado(1, this);
    BarraEstado_->setObjectName(QStringLiteral("BarraEstado"));
    columna->addWidget(BarraEstado_);
  }
}

QLineEdit* FormaCodigos::Caja(const char* nombre) const {
  for (QLineEdit* caja : cajas_)
    if (caja->objectName() == QLatin1String(nombre)) return caja;
  return findChild<QLineEdit*>(QLatin1String(nombre));
}

void FormaCodigos::setVisible(bool visible) {
  if (visible && !cargada_) {
    cargada_ = true;
    Cargue();
  }
  FormaConsulta::setVisible(visible);
}

void FormaCodigos::showEvent(QShowEvent* evento) {
  FormaConsulta::showEvent(evento);
  if (!mostrada_) {
    mostrada_ = true;
    AlMostrar();
  }
}

void FormaCodigos::Cargue() {
  claConsulta& m = fConsulta;
  m.Sql_columnas = forma_codigos_cpp::Texto(diseno_.columnas);
  m.Sql_fuente = forma_codigos_cpp::Texto(diseno_.fuente);
  m.Sql_join = forma_codigos_cpp::Texto(diseno_.join);
  m.Sql_condicion_fija = forma_codigos_cpp::Texto(diseno_.condicionFija);
  m.Sql_orden = forma_codigos_cpp::Texto(diseno_.orden);
  AjusteConsulta();
  m.forma = this;
  m.Cuadricula = grdConsulta_;
  m.BarraEstado = BarraEstado_;
  for (std::size_t i = 0; i < diseno_.cajas.size(); ++i) {
    const CajaBusqueda& c = diseno_.cajas[i];
    claCampoConsulta& campo = m.AgregueCampo();
    campo.Objeto = cajas_[i];
    campo.Campo = forma_codigos_cpp::Texto(c.campo);
    campo.letra = forma_codigos_cpp::Texto(c.letra);
    campo.descripcion = forma_codigos_cpp::Texto(c.descripcion);
    campo.FijeTipo(forma_codigos_cpp::Texto(c.tipo));
    campo.FijeNulo(false);
  }
  Preestablezca();
  ConecteMotor();
  m.BarraMenu = BarraMenu_;
  if (diseno_.barraEstado)
    m.InicioClase();
  else
    CETBAR::AplaneBarra(BarraMenu_);
}

void FormaCodigos::ConecteMotor() {
  // The engine is linked before it knows the toolbar: the list routes its own buttons (Boton),
  // so that a member can step in before the engine.
  fConsulta.ConecteForma();
  connect(BarraMenu_, &plataforma::BarraHerramientas::BotonPulsado, this,
          [this](const QString& clave) { Boton(clave); });
}

QString FormaCodigos::Celda(int columna) const {
  return grdConsulta_->Texto(grdConsulta_->FilaActual(), columna);
}

void FormaCodigos::Fije(QLineEdit* caja, const QString& valor) {
  if (Funciones_Varias::EsVacio(valor)) return;
  caja->setText(valor);
  caja->setEnabled(false);
}
