#include "platform/ui/Listas.h"

#include <QComboBox>
#include <QListWidget>

namespace plataforma {

QComboBox* CreeCombo(int estilo, QWidget* padre) {
  auto* combo = new QComboBox(padre);
  combo->setEditable(estilo != vbComboDropdownList);
  // Typed text never becomes an item of its own.
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

int EstiloCombo(const QComboBox* combo) {
  return combo->isEditable() ? vbComboDropdown : vbComboDropdownList;
}

int AgregueItem(QComboBox* combo, const QString& texto, int dato) {
  // An item added to a list without a choice must not become the choice.
  const int elegido = combo->currentIndex();
  combo->addItem(texto, dato);
  if (elegido < 0 && combo->currentIndex() >= 0) ElijaIndice(combo, -1);
  return combo->count() - 1;
}

int AgregueItem(QListWidget* lista, const QString& texto, int dato) {
  auto* item = new QListWidgetItem(texto, lista);
  item->setData(Qt::UserRole, dato);
  return lista->count() - 1;
}

int DatoItem(const QComboBox* combo, int indice) {
  return combo->itemData(indice).toInt();
}

int DatoItem(const QListWidget* lista, int indice) {
  const QListWidgetItem* item = lista->item(indice);
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

int IndiceElegido(const QComboBox* combo) { return combo->currentIndex(); }

int IndiceElegido(const QListWidget* lista) {
  const QListWidgetItem* item = lista->currentItem();
  return item && item->isSelected() ? lista->row(item) : -1;
}

void ElijaIndice(QComboBox* combo, int indice) {
  combo->setCurrentIndex(indice);
  if (indice < 0 && combo->isEditable()) combo->setEditText(QString());
}

void ElijaIndice(QListWidget* lista, int indice) {
  if (indice < 0) {
    lista->clearSelection();
    lista->setCurrentRow(-1);
    return;
  }
  lista->setCurrentRow(indice, QItemSelectionModel::ClearAndSelect);
}

}  // namespace plataforma
