#pragma once

#include "platform/Label.h"
#include "platform/UpDown.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <array>
#include <cstdint>

class Timer;

// "Data Files": how files hold records and how their data is verified -
// fixed-length records, a sequential search, index-sequential files, hashed
// disk addresses, records in buckets, check digits, parity and a simple
// cyclic redundancy check.  Every file is a drawn illustration: nothing is
// read or written.
class DataFiles : public ValueButtonForm<DataFiles> {
    Q_OBJECT
public:
    DataFiles();

    Q_INVOKABLE void Proc_1() override;

    // Sequential search: the key searched for and the key in the first slot
    // of the search strip (-1: the strip starts at the file's beginning).
    int16_t SearchKey = 0;
    int16_t ScanKey = -1;
    bool SearchFound = false;
    double IndexKey = 452;
    // Hash tables: the records' key parts and the overflow table (1..8).
    int16_t DuplicateRecord = 0;
    std::array<QString, 9> InvoiceKeyPart1, InvoiceKeyPart2, InvoiceKeyPart3, OverflowKeys;
    // Buckets.
    double FirstBucketKey = 100;
    double BucketNumber = 125;
    double RecordsPerBucket = 12;
    double SearchRecordKey = 1234;
    // Check digits: the re-keyed number and the stored one, whole numbers
    // held exactly.
    double CustomerNumber = 55443320;
    int32_t StoredCustomerNumber = 0;
    int16_t CustomerDrawn = 0;
    // Parity.
    double DataByte = 10011011;
    int16_t ErrorBit = 4;
    int16_t ParityMode = 0;
    int16_t ErrorCleared = 0;
    // Cyclic redundancy check.
    int16_t CrcCoefficient = 4;
    int16_t DataAddress = 1023;
    std::array<int16_t, 8> PacketBytes{};

    // The bucket and position of a record in key order.
    struct BucketPlace {
        bool defined = false; // false without records in a bucket
        double location = 0;  // (S - F) / R + B
        int32_t bucket = 0;
        int32_t position = 0; // 1 for the bucket's first record
        int32_t offset = 0;   // records before it in its bucket
    };
    BucketPlace bucketPlace() const;
    // Check digit arithmetic: the weighted sum of a number's digits (the
    // last digit weighted 1), and its remainder modulo 11.
    static int32_t weightedSum(const QString& digits);
    // The parity sub-topic's counts.
    struct Parity {
        QString sent, received, parityBit;
        int onesSent = 0, onesReceived = 0;
        QString verdict;
    };
    Parity parity() const;
    // The sector row 1..8 holding a key of the index sub-topic, with its
    // cylinder and surface.
    struct IndexPlace {
        int cylinder = 0, surface = 0, sector = 0;
        int firstKey = 0; // of the surface
    };
    static IndexPlace indexPlace(int key);
    static int sectorRowFirst(int firstOfSurface, int row);
    static int sectorRowLast(int firstOfSurface, int row);
    // Hash address by squaring: the last six digits of the key squared.
    static QString hashAddress(const QString& key);
    double checksum() const;

    Timer* Timer2 = nullptr;
    UpDown* UpDown1 = nullptr;
    Label* Label1 = nullptr;

    // One step of the sequential search.
    void searchStep();

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void valueEntered(int index, double value) override;
    void setValueLabels(int subTopic) override;
    QString valueKind(int index) const override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    enum Colour : int32_t {
        Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, ButtonFace = 7, Grey = 8,
        LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, Yellow = 14, White = 15
    };

    void moveSearchKey(int step);
    void newRecords();
    void newCustomer();
    void newPacket();

    void DrawFixedLengthRecord();
    void DrawRecordField(int16_t x, int16_t y, const QString& name, int16_t width, int32_t colour);
    void DrawSequentialFiles();
    void DrawSearchStrip(bool started);
    void DrawSearchKeyBox();
    void DrawSearchResult();
    void DrawIndexSequentialFiles();
    void DrawDiskPack(int16_t x, int16_t y);
    void DrawHashTables();
    void DrawBuckets();
    void DrawCheckDigits();
    void DrawParityCheck();
    void DrawCyclicRedundancyCheck();
    void sunkenEdges(int16_t x, int16_t y, int16_t width, int16_t height);

    bool m_drawn[8] = {};
};
