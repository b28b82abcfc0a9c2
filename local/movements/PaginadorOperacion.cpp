#include "local/movements/PaginadorOperacion.h"

#include <QWidget>
#include <algorithm>

#include "foundation/CERUTINA.h"
#include "foundation/COMUNES.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace paginador_operacion_cpp {

constexpr int kPasoBotones = 600 / COMUNES::kTwipsPorPixel;

}  // namespace paginador_operacion_cpp

PaginadorOperacion::PaginadorOperacion(Ajustes ajustes, plataforma::Cuadricula* grilla, QWidget* pageup,
                                       QWidget* pagedown, std::vector<QWidget*> botones, QWidget* relleno)
    : ajustes_(ajustes),
      grilla_(grilla),
      pageup_(pageup),
      pagedown_(pagedown),
      botones_(std::move(botones)),
      relleno_(relleno),
      hileras_(ajustes.miembro) {
  DistribuyaBotones();  // the filler takes its place in the row from the start
}

void PaginadorOperacion::Reinicie() {
  primeraPagina_ = true;
  direccion_ = 0;
  condicion_.clear();
  primeras_.clear();
  ultimas_.clear();
  if (pageup_) pageup_->setVisible(false);
  if (pagedown_) pagedown_->setVisible(false);
  DistribuyaBotones();
}

bool PaginadorOperacion::Baje() { return Cambie(pagina_ + 1, 2); }

bool PaginadorOperacion::Suba() { return Cambie(pagina_ - 1, 1); }

bool PaginadorOperacion::Cambie(int nueva, int direccion) {
  const int dejada = pagina_;
  condicion_ = direccion == 2 ? UltimaLlave(dejada) : PrimeraLlave(nueva);
  direccion_ = direccion;
  pagina_ = nueva;
  if (Cargue()) return true;
  pagina_ = dejada;
  return false;
}

bool PaginadorOperacion::Cargue() {
  Peticion p;
  p.maxRegistros = ajustes_.tamanoPagina + 1;
  if (!primeraPagina_) {
    // The page left lies after the new one going up, before it going down.
    const int dejada = direccion_ == 1 ? pagina_ + 1 : pagina_ - 1;
    p.primeraPagina = false;
    p.condicion = condicion_;
    p.direccion = direccion_;
    p.primero = PrimeraLlave(dejada);
    p.ultimo = UltimaLlave(dejada);
    if (ajustes_.conMarcas) {
      if (!hileras_.Arme(*grilla_)) return false;
      p.hileras = &hileras_;
    }
  }
  // A page after the first keeps the widths the opening gave the columns.
  if (primeraPagina_)
    grilla_->Limpie();
  else
    grilla_->LimpiePagina();
  filas_ = 0;
  QString primera, ultima;
  ModUtil::EjecuteSql(sentencia(p));
  bool rechazo = false;
  while (filas_ < ajustes_.tamanoPagina && Funciones_Varias::HayFila()) {
    if (esRechazo && esRechazo()) {
      rechazo = true;
      break;
    }
    ultima = agregueFila();
    if (filas_ == 0) primera = ultima;
    ++filas_;
  }
  if (termineFilas) termineFilas();
  const bool mas = !rechazo && filas_ == ajustes_.tamanoPagina && Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (rechazo) return false;
  const QString& sinFilas = !primeraPagina_ && !ajustes_.mensajePaginaVacia.isEmpty() ? ajustes_.mensajePaginaVacia
                                                                                      : ajustes_.mensajeSinFilas;
  if (filas_ == 0 && !sinFilas.isEmpty()) {
    plataforma::MsgBox(sinFilas, plataforma::vbQuestion, gNombreEmpresa);
    if (!primeraPagina_) return false;  // an empty page move keeps the buttons and keys
  }

  if (primeraPagina_) {
    if (!mas && filas_ == ajustes_.tamanoPagina && ajustes_.paginaExactaSinLlaves) {
      Reinicie();
      return true;
    }
    if (!mas) Reinicie();
    primeraPagina_ = !mas;
    pagina_ = 1;
    primeras_[1] = primera;
    ultimas_[1] = ultima;
    if (pagedown_) pagedown_->setVisible(mas);
    if (pageup_) pageup_->setVisible(false);
  } else {
    primeras_[pagina_] = primera;
    ultimas_[pagina_] = ultima;
    if (pagedown_) pagedown_->setVisible(mas);
    if (pageup_) pageup_->setVisible(pagina_ > 1);
  }
  DistribuyaBotones();
  return true;
}

void PaginadorOperacion::DistribuyaBotones() {
  int x = 0;
  for (QWidget* b : botones_) {
    if (!b || b->isHidden()) continue;
    b->move(x, b->y());
    x += std::max(paginador_operacion_cpp::kPasoBotones, b->width());  // a captioned button keeps its caption whole
  }
  if (!relleno_) return;
  // The rest of the row after the keys, no higher than they are, and inside the row.
  const QWidget* llave = botones_.empty() ? nullptr : botones_.front();
  const QWidget* fila = relleno_->parentWidget();
  const int arriba = std::max(llave ? llave->y() : relleno_->y(), 0);
  const int alto = llave ? llave->height() : relleno_->height();
  relleno_->setGeometry(x, arriba, fila ? std::max(fila->contentsRect().right() + 1 - x, 0) : relleno_->width(),
                        fila ? std::min(alto, fila->height() - arriba) : alto);
}

QString PaginadorOperacion::PrimeraLlave() const { return PrimeraLlave(pagina_); }
QString PaginadorOperacion::UltimaLlave() const { return UltimaLlave(pagina_); }

QString PaginadorOperacion::PrimeraLlave(int pagina) const {
  const auto i = primeras_.find(pagina);
  return i == primeras_.end() ? QString() : i->second;
}

QString PaginadorOperacion::UltimaLlave(int pagina) const {
  const auto i = ultimas_.find(pagina);
  return i == ultimas_.end() ? QString() : i->second;
}
