#include "runtime/QtFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace orvo {

namespace {

// "Text Files" with "*.txt" reads "Text Files (*.txt)"; "*.*" means every file.
QString filterText(const std::pair<std::string, std::string>& filter) {
    QString pattern = QString::fromStdString(filter.second);
    if (pattern == "*.*") pattern = "*";
    pattern.replace(';', ' ');
    return QString::fromStdString(filter.first) + " (" + pattern + ")";
}

}  // namespace

std::optional<OpenFileResult> QtFileDialog::getOpenFileName(const OpenFileRecord& record) {
    QFileDialog dialog(nullptr, QString::fromStdString(record.title),
                       QString::fromStdString(record.initialFolder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is a valid answer unless asked otherwise.
    dialog.setFileMode(record.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& filter : record.filters) filters << filterText(filter);
    dialog.setNameFilters(filters);
    if (record.filterIndex >= 1 && record.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[record.filterIndex - 1]);
    if (!record.file.empty()) dialog.selectFile(QString::fromStdString(record.file));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.toLocal8Bit().size() > record.maxFile) return std::nullopt;
    return OpenFileResult{path.toStdString(), QFileInfo(path).fileName().toStdString()};
}

}  // namespace orvo
