#pragma once

#include "TestTopicWindow.h"
#include "support/AppFixture.h"

#include "contents/ContentsIndexFile.h"
#include "contents/ContentsState.h"
#include "contents/ContentsTree.h"
#include "contents/ContentsWindows.h"
#include "contents/CorvithTreeIndex.h"
#include "contents/FormNumbers.h"
#include "platform/FormRegistry.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

// The application with the contents window and test topic windows under
// the names in `topics` (set them before SetUp).  The contents state starts
// as at program start, and the contents window reads `indexFile` when one is
// set (the installed index file otherwise).
class ContentsFixture : public AppFixture {
protected:
    void SetUp() override
    {
        resetContentsState();
        setContentsIndexFilePath(indexFile);
        AppFixture::SetUp();
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
        setContentsIndexFilePath(QString());
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        registerContentsWindows(registry);
        for (const QString& name : topics)
            registry.registerForm(name, [name] { return new TestTopicWindow(name); });
    }

    // Every topic window of the contents dispatch.
    static QStringList allTopicWindows()
    {
        QStringList names;
        for (int k = 1; k <= DispatchRowCount; ++k)
            names << QString::fromUtf8(dispatchRow(k).window.data(), static_cast<qsizetype>(dispatchRow(k).window.size()));
        return names;
    }

    CorvithTreeIndex* contents() const
    {
        return qobject_cast<CorvithTreeIndex*>(registry().loadedForm(QStringLiteral("CorvithTreeIndex")));
    }

    TestTopicWindow* topic(const QString& name) const
    {
        return dynamic_cast<TestTopicWindow*>(registry().loadedForm(name));
    }

    // A click on the tree node at a position.
    void clickNode(int position) const { contents()->TreeView1->clickNode(position); }

    // Writes an index file of Windows-1252 text into the temporary folder
    // and returns its path.
    QString writeIndexFile(const QByteArray& bytes)
    {
        const QString path = m_files.filePath(QStringLiteral("CorvithIndex.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
    QString missingFile() const { return m_files.filePath(QStringLiteral("missing.txt")); }

    QStringList topics;
    QString indexFile;

private:
    QTemporaryDir m_files;
};
