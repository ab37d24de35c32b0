<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="ko">
<context>
    <name>ADBError</name>
    <message>
        <source>adb를 사용할 수 없습니다: </source>
        <translation>无法使用 adb：</translation>
    </message>
    <message>
        <source>adb 실행에 실패했습니다: </source>
        <translation>无法启动 adb：</translation>
    </message>
    <message>
        <source>adb 오류(코드 %1): </source>
        <translation>adb 错误（代码 %1）：</translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>ADBManager</name>
    <message>
        <source>연결됨</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>연결 실패: </source>
        <translation>连接失败：</translation>
    </message>
    <message>
        <source>. 같은 Wi-Fi 네트워크인지, 무선 디버깅이 켜져 있는지 확인하세요.</source>
        <translation>。请确认两者在同一 Wi-Fi 网络中，并且已开启无线调试。</translation>
    </message>
    <message>
        <source>페어링 성공</source>
        <translation>配对成功</translation>
    </message>
    <message>
        <source>페어링 코드가 올바르지 않습니다. 코드를 다시 확인하세요.</source>
        <translation>配对码不正确。请再次核对配对码。</translation>
    </message>
    <message>
        <source>페어링 실패: </source>
        <translation>配对失败：</translation>
    </message>
    <message>
        <source>페어링에 실패했습니다.</source>
        <translation>配对失败。</translation>
    </message>
</context>
<context>
    <name>ActiveCallOverlay</name>
    <message>
        <source>음소거</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>스피커</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>블루투스</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>전화를 거절해요</source>
        <translation>拒接来电</translation>
    </message>
    <message>
        <source>전화를 받아요</source>
        <translation>接听来电</translation>
    </message>
    <message>
        <source>통화를 끊어요</source>
        <translation>结束通话</translation>
    </message>
</context>
<context>
    <name>AdbPairingSupport</name>
    <message>
        <source>이 컴퓨터의 adb(버전 %1)는 무선 페어링을 지원하지 않습니다. 페어링에는 adb 30 이상이 필요합니다. 이미 페어링한 폰은 ‘IP:포트’로 직접 연결할 수 있어요.</source>
        <translation>此电脑上的 adb（版本 %1）不支持无线配对。配对需要 adb 30 或更高版本。已配对的手机可以通过“IP:端口”直接连接。</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>휴대폰에서 열기: %1</source>
        <translation>在手机上打开：%1</translation>
    </message>
    <message>
        <source>새 창에서 열기</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>이 앱을 별도 창으로 열어요 — 여러 앱을 동시에 띄워 멀티태스킹할 수 있어요</source>
        <translation>在单独的窗口中打开此应用 — 可同时打开多个应用进行多任务处理</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>휴대폰에서 열기</source>
        <translation>在手机上打开</translation>
    </message>
</context>
<context>
    <name>AppWindowController</name>
    <message>
        <source>휴대폰에 새 화면이 만들어지지 않았어요. 다시 시도하거나 ‘폰 화면으로 열기’로 휴대폰에서 열어 주세요.</source>
        <translation>手机未创建新屏幕。请重试，或通过“在手机屏幕上打开”在手机上打开。</translation>
    </message>
</context>
<context>
    <name>AppWindowView</name>
    <message>
        <source>‘%1’ 창을 여는 중…</source>
        <translation>正在打开“%1”窗口…</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>앱 창을 열지 못했어요</source>
        <translation>无法打开应用窗口</translation>
    </message>
    <message>
        <source>폰 화면으로 열기</source>
        <translation>在手机屏幕上打开</translation>
    </message>
</context>
<context>
    <name>AppsPromoCard</name>
    <message>
        <source>여러 앱을 동시에, 각자 창으로</source>
        <translation>多个应用同时打开，各有各的窗口</translation>
    </message>
    <message>
        <source>앱에 마우스를 올리면 나오는 ⊞ ‘새 창’ 버튼을 누르세요. 그 앱이 컴퓨터의 독립 창으로 떠서, 여러 개를 띄워 멀티태스킹할 수 있어요.</source>
        <translation>将鼠标移到应用上，按出现的 ⊞“新窗口”按钮。该应用会在电脑上以独立窗口打开，可以同时打开多个进行多任务处理。</translation>
    </message>
    <message>
        <source>이 안내 숨기기</source>
        <translation>隐藏此提示</translation>
    </message>
</context>
<context>
    <name>AppsView</name>
    <message>
        <source>앱</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>휴대폰에 설치된 앱 목록을 다시 불러와요</source>
        <translation>重新载入手机上已安装的应用列表</translation>
    </message>
    <message>
        <source>앱 목록을 불러오는 중…</source>
        <translation>正在载入应用列表…</translation>
    </message>
    <message>
        <source>앱 목록이 비어 있어요</source>
        <translation>应用列表为空</translation>
    </message>
    <message>
        <source>새로고침을 눌러 휴대폰에 설치된 앱을 불러오세요.</source>
        <translation>按“刷新”载入手机上已安装的应用。</translation>
    </message>
    <message>
        <source>앱 검색</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>검색어를 지워요</source>
        <translation>清除搜索内容</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>‘%1’을(를) 삭제할까요?</source>
        <translation>要删除“%1”吗？</translation>
    </message>
    <message>
        <source>휴대폰에서 이 앱과 데이터가 삭제돼요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>此应用及其数据将从手机中删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>BridgeError</name>
    <message>
        <source>브리지에 연결되어 있지 않습니다.</source>
        <translation>未连接到桥接。</translation>
    </message>
    <message>
        <source>응답 시간이 초과되었습니다.</source>
        <translation>响应超时。</translation>
    </message>
</context>
<context>
    <name>BridgeGate</name>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>还没有连接的设备</translation>
    </message>
    <message>
        <source>이 기능을 쓰려면 휴대폰 연결이 필요해요. ‘기기’ 탭에서 무선으로 연결해 주세요.</source>
        <translation>使用此功能需要连接手机。请在“设备”标签页中进行无线连接。</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하고 있어요…</source>
        <translation>正在连接配套应用…</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하기</source>
        <translation>连接配套应用</translation>
    </message>
    <message>
        <source>휴대폰의 Quorvanta 컴패니언 앱에 표시된 연결 코드를 입력해 주세요.</source>
        <translation>请输入手机上 Quorvanta 配套应用显示的连接码。</translation>
    </message>
    <message>
        <source>설치하고 여는 중…</source>
        <translation>正在安装并打开…</translation>
    </message>
    <message>
        <source>휴대폰에 컴패니언 앱 설치하고 열기</source>
        <translation>在手机上安装并打开配套应用</translation>
    </message>
    <message>
        <source>휴대폰에서 컴패니언 앱 열기</source>
        <translation>在手机上打开配套应用</translation>
    </message>
    <message>
        <source>이 빌드에는 컴패니언 앱 설치 파일이 없어요. 휴대폰에 Quorvanta 컴패니언 앱을 먼저 설치한 뒤 다시 눌러 주세요.</source>
        <translation>此版本不包含配套应用的安装文件。请先在手机上安装 Quorvanta 配套应用，然后再按一次。</translation>
    </message>
    <message>
        <source>연결 코드 입력</source>
        <translation>输入连接码</translation>
    </message>
    <message>
        <source>연결 코드</source>
        <translation>连接码</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>BridgeManager</name>
    <message>
        <source>연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요.</source>
        <translation>连接码似乎已过期。请重新输入手机配套应用中显示的连接码。</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다: </source>
        <translation>连接已断开：</translation>
    </message>
    <message>
        <source>요청을 보내지 못했어요.</source>
        <translation>无法发送请求。</translation>
    </message>
    <message>
        <source>휴대폰에서 ‘%1’을(를) 열었어요</source>
        <translation>已在手机上打开“%1”</translation>
    </message>
    <message>
        <source>앱을 열지 못했어요</source>
        <translation>无法打开应用</translation>
    </message>
    <message>
        <source>휴대폰에서 확인하세요</source>
        <translation>请在手机上查看</translation>
    </message>
    <message>
        <source>휴대폰에서 핫스팟 설정을 열었어요</source>
        <translation>已在手机上打开热点设置</translation>
    </message>
    <message>
        <source>핫스팟 설정을 열지 못했어요</source>
        <translation>无法打开热点设置</translation>
    </message>
    <message>
        <source>스크린샷을 찍지 못했어요</source>
        <translation>无法截屏</translation>
    </message>
    <message>
        <source>스크린샷을 저장하지 못했어요</source>
        <translation>无法保存截屏</translation>
    </message>
    <message>
        <source>스크린샷을 클립보드에 복사했지만 파일로 저장하지 못했어요</source>
        <translation>已将截屏复制到剪贴板，但无法保存为文件</translation>
    </message>
    <message>
        <source>스크린샷을 저장하고 클립보드에 복사했어요</source>
        <translation>已保存截屏并复制到剪贴板</translation>
    </message>
    <message>
        <source>화면 녹화를 시작했어요</source>
        <translation>已开始录屏</translation>
    </message>
    <message>
        <source>화면 녹화를 저장했어요</source>
        <translation>已保存录屏</translation>
    </message>
    <message>
        <source>화면 녹화를 가져오지 못했어요. 파일은 휴대폰에 남아 있어요</source>
        <translation>无法获取录屏。文件仍保留在手机上</translation>
    </message>
    <message>
        <source>휴대폰 배터리 부족</source>
        <translation>手机电量不足</translation>
    </message>
    <message>
        <source>배터리가 %1%예요. 충전이 필요해요.</source>
        <translation>电量为 %1%。需要充电。</translation>
    </message>
    <message>
        <source>충전 완료</source>
        <translation>充电完成</translation>
    </message>
    <message>
        <source>휴대폰이 100% 충전됐어요.</source>
        <translation>手机已充满 100%。</translation>
    </message>
    <message>
        <source>충전 %1% 도달</source>
        <translation>已充电至 %1%</translation>
    </message>
    <message>
        <source>배터리를 오래 쓰려면 지금 충전기를 분리해도 좋아요.</source>
        <translation>为延长电池寿命，现在可以拔下充电器。</translation>
    </message>
</context>
<context>
    <name>BridgeSocket</name>
    <message>
        <source>컴패니언 앱에 연결하지 못했어요.</source>
        <translation>无法连接配套应用。</translation>
    </message>
    <message>
        <source>연결 오류가 생겼어요.</source>
        <translation>发生连接错误。</translation>
    </message>
    <message>
        <source>휴대폰이 연결을 닫았어요 (코드 %1)</source>
        <translation>手机关闭了连接（代码 %1）</translation>
    </message>
</context>
<context>
    <name>BugReport</name>
    <message>
        <source>리포트를 저장하지 못했어요: %1</source>
        <translation>无法保存报告：%1</translation>
    </message>
    <message>
        <source>리포트를 보낼 수 없어요. ‘복사’나 ‘파일로 저장’으로 전해 주세요.</source>
        <translation>无法发送报告。请通过“复制”或“保存为文件”转交。</translation>
    </message>
</context>
<context>
    <name>BugReportView</name>
    <message>
        <source>버그 리포트 보내기</source>
        <translation>发送错误报告</translation>
    </message>
    <message>
        <source>무슨 문제가 있었는지 적어주세요. 아래 진단 정보가 함께 전달돼 원인을 빨리 찾는 데 도움이 됩니다.</source>
        <translation>请描述遇到的问题。下方的诊断信息会一并发送，有助于快速找到原因。</translation>
    </message>
    <message>
        <source>예: 미러링이 검은 화면에서 멈춰요…</source>
        <translation>例如：镜像卡在黑屏…</translation>
    </message>
    <message>
        <source>진단 정보 (자동 수집됨)</source>
        <translation>诊断信息（自动收集）</translation>
    </message>
    <message>
        <source>수집 중…</source>
        <translation>正在收集…</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>문제 설명과 진단 정보를 클립보드에 복사해요</source>
        <translation>将问题描述和诊断信息复制到剪贴板</translation>
    </message>
    <message>
        <source>파일로 저장</source>
        <translation>保存为文件</translation>
    </message>
    <message>
        <source>리포트를 텍스트 파일로 저장해요</source>
        <translation>将报告保存为文本文件</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>진단 정보와 함께 버그 리포트를 보내요</source>
        <translation>连同诊断信息一起发送错误报告</translation>
    </message>
</context>
<context>
    <name>BuildNumberScene</name>
    <message>
        <source>개발자 모드를 켰습니다! 🎉</source>
        <translation>已开启开发者模式！🎉</translation>
    </message>
    <message numerus="yes">
        <source>개발자가 되기까지 %n단계 남았습니다</source>
        <translation>
            <numerusform>再按 %n 次即可成为开发者</numerusform>
        </translation>
    </message>
    <message>
        <source>소프트웨어 정보</source>
        <translation>软件信息</translation>
    </message>
    <message>
        <source>모델명</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Android 버전</source>
        <translation>Android 版本</translation>
    </message>
    <message>
        <source>빌드 번호</source>
        <translation>版本号</translation>
    </message>
    <message>
        <source>개발자 모드가 켜졌습니다</source>
        <translation>已开启开发者模式</translation>
    </message>
    <message>
        <source>탭하여 개발자 되기</source>
        <translation>点按成为开发者</translation>
    </message>
</context>
<context>
    <name>BundledTool</name>
    <message>
        <source>번들 리소스를 찾을 수 없습니다: </source>
        <translation>找不到随附的资源：</translation>
    </message>
    <message>
        <source>. 앱이 손상되었을 수 있으니 재설치하세요.</source>
        <translation>。应用可能已损坏，请重新安装。</translation>
    </message>
</context>
<context>
    <name>CallLogRow</name>
    <message>
        <source>스팸 의심 번호 — 전화 걸기 전 확인</source>
        <translation>疑似垃圾号码 — 拨打前请确认</translation>
    </message>
    <message>
        <source>내 휴대폰으로 전화 걸기</source>
        <translation>用我的手机拨打</translation>
    </message>
    <message>
        <source>스팸 의심 번호로 전화 걸기</source>
        <translation>拨打疑似垃圾号码</translation>
    </message>
</context>
<context>
    <name>CallPresentation</name>
    <message>
        <source>발신</source>
        <translation>呼出</translation>
    </message>
    <message>
        <source>부재중</source>
        <translation>未接</translation>
    </message>
    <message>
        <source>수신</source>
        <translation>呼入</translation>
    </message>
    <message>
        <source>수신 전화…</source>
        <translation>来电…</translation>
    </message>
    <message>
        <source>벨 울리는 중…</source>
        <translation>正在响铃…</translation>
    </message>
    <message>
        <source>발신 중…</source>
        <translation>正在呼叫…</translation>
    </message>
    <message>
        <source>통화 중</source>
        <translation>通话中</translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation>保持中</translation>
    </message>
    <message>
        <source>휴대폰</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>집</source>
        <translation>住宅</translation>
    </message>
    <message>
        <source>직장</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CallsContactsView</name>
    <message>
        <source>전화·연락처</source>
        <translation>电话·联系人</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>전화</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>전화와 연락처를 전환해요</source>
        <translation>在电话和联系人之间切换</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>통화 기록을 CSV 파일로 저장해요</source>
        <translation>将通话记录保存为 CSV 文件</translation>
    </message>
    <message>
        <source>연락처를 vCard 파일로 저장해요</source>
        <translation>将联系人保存为 vCard 文件</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>최근 통화 기록을 다시 불러와요</source>
        <translation>重新加载最近通话记录</translation>
    </message>
</context>
<context>
    <name>CallsPane</name>
    <message>
        <source>최근 통화</source>
        <translation>最近通话</translation>
    </message>
    <message>
        <source>최근 통화가 없어요</source>
        <translation>没有最近通话</translation>
    </message>
    <message>
        <source>전화를 걸거나 받으면 여기에 기록돼요.</source>
        <translation>拨打或接听的电话会记录在这里。</translation>
    </message>
    <message>
        <source>통화 기록 권한이 필요해요</source>
        <translation>需要通话记录权限</translation>
    </message>
    <message>
        <source>최근 통화를 보려면 휴대폰 Quorvanta 앱에서 ‘전화/통화 기록’ 권한을 허용해 주세요.</source>
        <translation>要查看最近通话，请在手机上的 Quorvanta 应用中允许“电话/通话记录”权限。</translation>
    </message>
    <message>
        <source>스팸으로 의심되는 번호예요</source>
        <translation>该号码疑似垃圾号码</translation>
    </message>
    <message>
        <source>%1 번호로 전화를 걸까요?</source>
        <translation>要拨打 %1 吗？</translation>
    </message>
    <message>
        <source>그래도 전화 걸기</source>
        <translation>仍然拨打</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>CameraApprovalTutorial</name>
    <message>
        <source>‘웹캠·마이크로 사용’을 누르면 폰 카메라가 ‘Quorvanta 카메라’로 켜져요.</source>
        <translation>按下“用作网络摄像头·麦克风”，手机摄像头就会以‘Quorvanta 카메라’开启。</translation>
    </message>
    <message>
        <source>화상 통화 앱의 설정에서 ‘비디오’를 열고 카메라 목록을 누르세요.</source>
        <translation>在视频通话应用的设置中打开“视频”，然后点击摄像头列表。</translation>
    </message>
    <message>
        <source>목록에서 ‘Quorvanta 카메라’를 고르면 끝이에요.</source>
        <translation>在列表中选择‘Quorvanta 카메라’即可。</translation>
    </message>
    <message>
        <source>카메라 설정 열기</source>
        <translation>打开摄像头设置</translation>
    </message>
    <message>
        <source>목록에 없으면 그 앱을 다시 시작하세요. 데스크톱 설정에서 카메라 접근이 꺼져 있으면 켜 주세요.</source>
        <translation>如果列表中没有，请重新启动该应用。如果桌面设置中关闭了摄像头访问，请将其开启。</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>내장 카메라</source>
        <translation>内置摄像头</translation>
    </message>
    <message>
        <source>USB 웹캠</source>
        <translation>USB 网络摄像头</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesButton</name>
    <message>
        <source>업데이트 확인…</source>
        <translation>检查更新…</translation>
    </message>
</context>
<context>
    <name>ChromedTutorial</name>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryCard</name>
    <message>
        <source>클립보드 기록</source>
        <translation>剪贴板历史</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>컴퓨터에 다시 복사하고 폰으로 보내요</source>
        <translation>重新复制到此电脑并发送到手机</translation>
    </message>
</context>
<context>
    <name>ClipboardResend</name>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>已将剪贴板发送到手机</translation>
    </message>
</context>
<context>
    <name>CodeForm</name>
    <message>
        <source>1단계 · 페어링</source>
        <translation>第 1 步 · 配对</translation>
    </message>
    <message>
        <source>기기의 ‘무선 디버깅 → 페어링 코드로 기기 페어링’ 화면에 표시된 IP:포트와 6자리 코드를 입력하세요.</source>
        <translation>输入设备“无线调试 → 使用配对码配对设备”界面上显示的 IP:端口和 6 位配对码。</translation>
    </message>
    <message>
        <source>IP:포트 (예: 192.168.0.5:42135)</source>
        <translation>IP:端口（例如 192.168.0.5:42135）</translation>
    </message>
    <message>
        <source>코드</source>
        <translation>配对码</translation>
    </message>
    <message>
        <source>페어링</source>
        <translation>配对</translation>
    </message>
    <message>
        <source>2단계 · 연결</source>
        <translation>第 2 步 · 连接</translation>
    </message>
    <message>
        <source>‘무선 디버깅’ 메인 화면에 표시된 IP 주소 및 포트를 입력하세요. (페어링이 끝나면 자동 연결을 시도합니다.)</source>
        <translation>输入“无线调试”主界面上显示的 IP 地址和端口。（配对完成后会自动尝试连接。）</translation>
    </message>
    <message>
        <source>IP:포트 (예: 192.168.0.5:39000)</source>
        <translation>IP:端口（例如 192.168.0.5:39000）</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.</source>
        <translation>如果没有开发者选项：请在 设置 → 关于手机 中连续点按“版本号”7 次。</translation>
    </message>
</context>
<context>
    <name>CommandLineActions</name>
    <message>
        <source>휴대폰 배터리 확인</source>
        <translation>手机电量</translation>
    </message>
</context>
<context>
    <name>ComposeSheet</name>
    <message>
        <source>새 메시지</source>
        <translation>新信息</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>이름 또는 번호</source>
        <translation>姓名或号码</translation>
    </message>
    <message>
        <source>왼쪽에서 받는 사람을 선택하세요</source>
        <translation>请在左侧选择收件人</translation>
    </message>
    <message>
        <source>받는 사람에서 빼요</source>
        <translation>从收件人中移除</translation>
    </message>
    <message>
        <source>메시지를 입력하세요</source>
        <translation>请输入信息</translation>
    </message>
    <message>
        <source>각자에게 따로 문자로 전송돼요 (그룹 대화 아님).</source>
        <translation>将分别以短信发送给每个人（不是群聊）。</translation>
    </message>
    <message>
        <source>사진 1장 첨부됨</source>
        <translation>已附加 1 张照片</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>사진 첨부</source>
        <translation>附加照片</translation>
    </message>
    <message>
        <source>지금 보내기</source>
        <translation>立即发送</translation>
    </message>
    <message>
        <source>나중에 보내기</source>
        <translation>稍后发送</translation>
    </message>
    <message>
        <source>사진이 첨부되면 예약을 쓸 수 없어요</source>
        <translation>附加照片后无法定时发送</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>예약</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>보내는 중…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>예약하지 못했어요. 예약 메시지를 저장할 수 없어요.</source>
        <translation>未能预约。无法保存定时信息。</translation>
    </message>
    <message>
        <source>보낼 시각</source>
        <translation>发送时间</translation>
    </message>
</context>
<context>
    <name>ComposeSheetModel</name>
    <message>
        <source>문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요</source>
        <translation>无法发送信息。请稍后再试</translation>
    </message>
    <message>
        <source>이미지는 기본 문자 앱일 때만 보낼 수 있어요. 휴대폰 Quorvanta에서 ‘기본 문자 앱’으로 설정해 주세요.</source>
        <translation>只有设为默认短信应用时才能发送图片。请在手机上的 Quorvanta 中设为“默认短信应用”。</translation>
    </message>
    <message>
        <source>이 기기에서는 이미지 전송을 지원하지 않아요.</source>
        <translation>此设备不支持发送图片。</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>메시지</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>메시지를 보내요</source>
        <translation>发送信息</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConnectedHero</name>
    <message>
        <source>컴퓨터와 연결됐어요</source>
        <translation>已连接到这台电脑</translation>
    </message>
</context>
<context>
    <name>ContactEditor</name>
    <message>
        <source>새 연락처</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>연락처 편집</source>
        <translation>编辑联系人</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>전화번호 추가</source>
        <translation>添加电话号码</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>이메일 추가</source>
        <translation>添加电子邮件</translation>
    </message>
    <message>
        <source>회사</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>正在删除…</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>저장 중…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>이 연락처를 삭제할까요?</source>
        <translation>要删除此联系人吗？</translation>
    </message>
    <message>
        <source>휴대폰에서도 이 연락처가 삭제돼요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>该联系人也会从手机中删除。此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>ContactFieldSection</name>
    <message>
        <source>이 항목을 지워요</source>
        <translation>删除此项</translation>
    </message>
</context>
<context>
    <name>ContactsController</name>
    <message>
        <source>연락처를 불러오지 못했어요. 잠시 후 다시 시도해 주세요.</source>
        <translation>无法加载联系人。请稍后再试。</translation>
    </message>
    <message>
        <source>휴대폰에 연락처를 저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>无法将联系人保存到手机。请重试。</translation>
    </message>
    <message>
        <source>휴대폰에서 연락처를 삭제하지 못했어요. 다시 시도해 주세요.</source>
        <translation>无法从手机中删除联系人。请重试。</translation>
    </message>
</context>
<context>
    <name>ContactsListPane</name>
    <message>
        <source>연락처를 불러오는 중…</source>
        <translation>正在加载联系人…</translation>
    </message>
    <message>
        <source>연락처가 비어 있어요</source>
        <translation>没有联系人</translation>
    </message>
    <message>
        <source>오른쪽 위 ‘새 연락처’로 추가하거나, 새로고침으로 휴대폰 연락처를 불러오세요.</source>
        <translation>使用“新建联系人”添加，或通过刷新加载手机联系人。</translation>
    </message>
    <message>
        <source>이름 또는 번호 검색</source>
        <translation>按姓名或号码搜索</translation>
    </message>
    <message>
        <source>검색어를 지워요</source>
        <translation>清除搜索内容</translation>
    </message>
    <message numerus="yes">
        <source>%n명</source>
        <translation>
            <numerusform>%n 位</numerusform>
        </translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>联系人</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>새 연락처</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>새 연락처 추가</source>
        <translation>添加新联系人</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CropOverlay</name>
    <message>
        <source>드래그해서 자를 영역을 선택하세요</source>
        <translation>拖动以选择要裁剪的区域</translation>
    </message>
</context>
<context>
    <name>DateTimeField</name>
    <message>
        <source>보낼 시각</source>
        <translation type="vanished">发送时间</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>이전 달</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>시각</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>분</source>
        <translation>分</translation>
    </message>
    <message>
        <source>오전/오후</source>
        <translation>上午/下午</translation>
    </message>
    <message>
        <source>시</source>
        <translation>时</translation>
    </message>
</context>
<context>
    <name>DetachedPlaceholder</name>
    <message>
        <source>별도 창에서 미러링 중이에요</source>
        <translation>正在单独的窗口中镜像</translation>
    </message>
    <message>
        <source>이 창으로 가져오기</source>
        <translation>移回此窗口</translation>
    </message>
</context>
<context>
    <name>DetectedDevicesSection</name>
    <message>
        <source>감지된 기기</source>
        <translation>检测到的设备</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>DeviceListView</name>
    <message>
        <source>내 휴대폰</source>
        <translation>我的手机</translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>다른 휴대폰을 연결해요</source>
        <translation>连接另一部手机</translation>
    </message>
    <message>
        <source>기기에 연결할 수 없어요</source>
        <translation>无法连接到设备</translation>
    </message>
</context>
<context>
    <name>DeviceMenu</name>
    <message>
        <source>내장 마이크</source>
        <translation>内置麦克风</translation>
    </message>
    <message>
        <source>외부 헤드셋</source>
        <translation>外部耳机</translation>
    </message>
</context>
<context>
    <name>DevicesSections</name>
    <message>
        <source>다른 기기</source>
        <translation>其他设备</translation>
    </message>
</context>
<context>
    <name>Dialpad</name>
    <message>
        <source>연결된 폰</source>
        <translation>已连接的手机</translation>
    </message>
    <message>
        <source>내 휴대폰으로 전화를 걸어요</source>
        <translation>通过我的手机拨打电话</translation>
    </message>
    <message>
        <source>내 휴대폰으로 발신</source>
        <translation>用我的手机拨打</translation>
    </message>
    <message>
        <source>마지막 숫자를 지워요</source>
        <translation>删除最后一位数字</translation>
    </message>
    <message>
        <source>이 번호로 전화를 걸까요?</source>
        <translation>要拨打此号码吗？</translation>
    </message>
    <message>
        <source>전화 걸기</source>
        <translation>拨打</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>DndBar</name>
    <message>
        <source>휴대폰 방해 금지</source>
        <translation>手机勿扰模式</translation>
    </message>
    <message>
        <source>전체 받기</source>
        <translation>接收全部</translation>
    </message>
    <message>
        <source>중요 알림만</source>
        <translation>仅重要通知</translation>
    </message>
    <message>
        <source>알람만</source>
        <translation>仅闹钟</translation>
    </message>
    <message>
        <source>모두 차단</source>
        <translation>全部屏蔽</translation>
    </message>
    <message>
        <source>권한 필요</source>
        <translation>需要权限</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>다시 시도</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>EthernetConfirmDialog</name>
    <message>
        <source>이더넷을 잠시 끌까요?</source>
        <translation>要暂时关闭以太网吗？</translation>
    </message>
    <message>
        <source>‘%1’ 네트워크를 끄면 폰 자동 검색이 다시 동작할 수 있어요. 검색이 끝나면 다시 켤 수 있어요.</source>
        <translation>关闭“%1”网络后，手机自动搜索可能会恢复正常。搜索完成后可以重新打开。</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>FileBrowserStore</name>
    <message>
        <source>휴대폰의 ‘%1’ 폴더로 보낼 파일을 선택하세요.</source>
        <translation>选择要发送到手机“%1”文件夹的文件。</translation>
    </message>
    <message>
        <source>‘%1’ 업로드 실패</source>
        <translation>“%1”上传失败</translation>
    </message>
    <message>
        <source>‘%1’ 설치됨</source>
        <translation>已安装“%1”</translation>
    </message>
    <message>
        <source>‘%1’ 업로드됨</source>
        <translation>已上传“%1”</translation>
    </message>
    <message>
        <source>‘%1’ 다운로드 폴더에 저장했어요</source>
        <translation>已将“%1”保存到下载文件夹</translation>
    </message>
    <message>
        <source>‘%1’ 저장에 실패했어요</source>
        <translation>无法保存“%1”</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上传</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>파일 열기</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>폴더 선택</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>FileChooserWindow</name>
    <message>
        <source>상위 폴더</source>
        <translation>上级文件夹</translation>
    </message>
    <message>
        <source>폴더 내용</source>
        <translation>文件夹内容</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>‘%1’ 파일이 이미 있어요. 바꿀까요?</source>
        <translation>“%1”已存在。要替换吗？</translation>
    </message>
    <message>
        <source>바꾸면 원래 파일은 사라져요.</source>
        <translation>替换后原文件将会消失。</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>替换</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>폴더</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>링크</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>이 파일을 컴퓨터의 다운로드 폴더에 저장해요</source>
        <translation>将此文件保存到电脑的下载文件夹</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>내부 저장공간</source>
        <translation>内部存储</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>동영상</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>녹음</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>카카오톡 받은 파일</source>
        <translation>KakaoTalk 接收的文件</translation>
    </message>
    <message>
        <source>벨소리</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>팟캐스트</source>
        <translation>播客</translation>
    </message>
    <message>
        <source>알림음</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>알람</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>오디오북</source>
        <translation>有声读物</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>FilesBreadcrumb</name>
    <message>
        <source>폴더 경로</source>
        <translation>文件夹路径</translation>
    </message>
</context>
<context>
    <name>FilesDropHighlight</name>
    <message>
        <source>이 폴더로 업로드</source>
        <translation>上传到此文件夹</translation>
    </message>
</context>
<context>
    <name>FilesView</name>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>이 폴더로 파일 보내기</source>
        <translation>将文件发送到此文件夹</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>이 폴더의 내용을 다시 불러와요</source>
        <translation>重新加载此文件夹的内容</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>还没有连接的设备</translation>
    </message>
    <message>
        <source>파일을 보려면 휴대폰을 먼저 연결해 주세요.</source>
        <translation>要查看文件，请先连接手机。</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>폴더가 비어 있어요</source>
        <translation>文件夹为空</translation>
    </message>
    <message>
        <source>이 폴더에는 아직 아무것도 없어요.</source>
        <translation>此文件夹中还没有任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>시스템 폴더 %n개 보기</source>
        <translation>
            <numerusform>显示 %n 个系统文件夹</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>저장 폴더</source>
        <translation>保存文件夹</translation>
    </message>
    <message>
        <source>변경…</source>
        <translation>更改…</translation>
    </message>
</context>
<context>
    <name>GalleryCell</name>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>이 사진을 다운로드 폴더에 저장해요</source>
        <translation>将此照片保存到下载文件夹</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>GalleryStore</name>
    <message>
        <source>날짜 없음</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>无法保存。请重试。</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 저장했어요</source>
        <translation>已保存到“%1”文件夹</translation>
    </message>
    <message numerus="yes">
        <source>사진 %n장을 ‘%1’ 폴더에 저장했어요</source>
        <translation>
            <numerusform>已将 %n 张照片保存到“%1”文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>선택한 사진을 저장할 폴더를 고르세요.</source>
        <translation>请选择保存所选照片的文件夹。</translation>
    </message>
    <message>
        <source>여기에 저장</source>
        <translation>保存到此处</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>갤러리</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>여러 사진을 골라 한 번에 저장해요</source>
        <translation>选择多张照片一次保存</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>휴대폰에서 사진을 다시 불러와요</source>
        <translation>重新从手机加载照片</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>저장 (%n)</source>
        <translation>
            <numerusform>保存 (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>‘%1’에 저장</source>
        <translation>保存到“%1”</translation>
    </message>
    <message>
        <source>다른 폴더에 저장…</source>
        <translation>保存到其他文件夹…</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>尚未连接设备</translation>
    </message>
    <message>
        <source>사진을 보려면 휴대폰을 먼저 연결해 주세요.</source>
        <translation>要查看照片，请先连接手机。</translation>
    </message>
    <message>
        <source>사진을 불러오는 중…</source>
        <translation>正在加载照片…</translation>
    </message>
    <message>
        <source>표시할 사진이 없어요</source>
        <translation>没有可显示的照片</translation>
    </message>
    <message>
        <source>휴대폰에서 사진을 찾지 못했어요.</source>
        <translation>在手机上未找到照片。</translation>
    </message>
    <message numerus="yes">
        <source>사진 %n장</source>
        <translation>
            <numerusform>%n 张照片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeDashboard</name>
    <message>
        <source>갤러리에서 사진을 열어요</source>
        <translation>在图库中打开照片</translation>
    </message>
    <message>
        <source>최근 사진</source>
        <translation>最近的照片</translation>
    </message>
    <message>
        <source>새 알림</source>
        <translation>新通知</translation>
    </message>
</context>
<context>
    <name>HomeLabels</name>
    <message>
        <source>연결됨</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>오프라인</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>인증 필요</source>
        <translation>需要授权</translation>
    </message>
    <message>
        <source>부트로더</source>
        <translation>引导加载程序</translation>
    </message>
    <message>
        <source>복구 모드</source>
        <translation>恢复模式</translation>
    </message>
    <message>
        <source>사이드로드</source>
        <translation>旁加载</translation>
    </message>
    <message>
        <source>호스트</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>인증 중</source>
        <translation>正在授权</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>InputHint</name>
    <message>
        <source>우클릭=뒤로 · 터치패드 핀치=확대 · Ctrl+C/Ctrl+V=복사·붙여넣기</source>
        <translation>右键=返回 · 触控板双指捏合=缩放 · Ctrl+C/Ctrl+V=复制·粘贴</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>앱 언어</source>
        <translation>应用语言</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>어제</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>화면 미러링</source>
        <translation>屏幕镜像</translation>
    </message>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>摄像头 · 麦克风</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>전화·연락처</source>
        <translation>电话·联系人</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>미디어</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>튜토리얼</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>소통</source>
        <translation>沟通</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>콘텐츠</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>위급재난문자</source>
        <translation>总统级警报</translation>
    </message>
    <message>
        <source>긴급재난문자</source>
        <translation>紧急警报</translation>
    </message>
    <message>
        <source>안전안내문자</source>
        <translation>安全提示</translation>
    </message>
    <message>
        <source>실종경보</source>
        <translation>失踪警报</translation>
    </message>
    <message>
        <source>훈련재난문자</source>
        <translation>演习警报</translation>
    </message>
    <message>
        <source>재난문자</source>
        <translation>灾害警报</translation>
    </message>
    <message>
        <source>최근 사진</source>
        <translation>最近的照片</translation>
    </message>
    <message>
        <source>갤러리 열기</source>
        <translation>打开图库</translation>
    </message>
    <message>
        <source>최근 알림</source>
        <translation>最近的通知</translation>
    </message>
    <message>
        <source>모두 보기</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>배터리 확인 중</source>
        <translation>正在检查电量</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>기기 새로고침</source>
        <translation>刷新设备</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>将剪贴板发送到手机</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>退出 Quorvanta</translation>
    </message>
    <message>
        <source>설정…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>检查更新…</translation>
    </message>
</context>
<context>
    <name>MediaPlayerPanel</name>
    <message>
        <source>재생 중</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>이전 곡으로 넘어가요</source>
        <translation>转到上一首</translation>
    </message>
    <message>
        <source>재생을 잠시 멈춰요</source>
        <translation>暂停播放</translation>
    </message>
    <message>
        <source>재생을 다시 시작해요</source>
        <translation>继续播放</translation>
    </message>
    <message>
        <source>다음 곡으로 넘어가요</source>
        <translation>转到下一首</translation>
    </message>
</context>
<context>
    <name>MediaView</name>
    <message>
        <source>미디어</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>재생 중인 미디어가 없어요</source>
        <translation>没有正在播放的媒体</translation>
    </message>
    <message>
        <source>휴대폰에서 음악이나 영상을 재생하면 여기에서 바로 제어할 수 있어요.</source>
        <translation>在手机上播放音乐或视频，即可在这里直接控制。</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>클립보드 기록</source>
        <translation>剪贴板历史</translation>
    </message>
    <message>
        <source>창 열기</source>
        <translation>打开窗口</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>退出 Quorvanta</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>将剪贴板发送到手机</translation>
    </message>
    <message>
        <source>파일 폰으로 보내기…</source>
        <translation>将文件发送到手机…</translation>
    </message>
    <message>
        <source>내 폰 찾기 (벨 울리기)</source>
        <translation>查找我的手机（响铃）</translation>
    </message>
    <message>
        <source>벨소리 끄기</source>
        <translation>停止响铃</translation>
    </message>
    <message>
        <source>휴대폰 핫스팟 열기</source>
        <translation>打开手机热点</translation>
    </message>
    <message>
        <source>방해 금지 끄기</source>
        <translation>关闭勿扰模式</translation>
    </message>
    <message>
        <source>휴대폰 방해 금지 켜기</source>
        <translation>开启手机勿扰模式</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>데스크톱 알림으로 받기</source>
        <translation>以桌面通知接收</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>登录时自动启动</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>没有已连接的设备</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>연결 중…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>휴대폰으로 보낼 파일을 선택하세요.</source>
        <translation>请选择要发送到手机的文件。</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>MessagesController</name>
    <message>
        <source>문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요</source>
        <translation>无法发送信息。请稍后再试</translation>
    </message>
</context>
<context>
    <name>MessagesPane</name>
    <message>
        <source>이름 또는 번호 검색</source>
        <translation>搜索姓名或号码</translation>
    </message>
    <message>
        <source>대화</source>
        <translation>对话</translation>
    </message>
    <message>
        <source>검색 결과가 없어요</source>
        <translation>没有搜索结果</translation>
    </message>
    <message>
        <source>‘%1’와 일치하는 대화를 찾지 못했어요.</source>
        <translation>未找到与“%1”匹配的对话。</translation>
    </message>
    <message>
        <source>아직 주고받은 문자가 없어요</source>
        <translation>还没有收发过信息</translation>
    </message>
    <message>
        <source>문자를 주고받으면 여기에 모여요.</source>
        <translation>收发的信息会显示在这里。</translation>
    </message>
    <message>
        <source>메시지 권한이 필요해요</source>
        <translation>需要信息权限</translation>
    </message>
    <message>
        <source>문자를 보려면 휴대폰 Quorvanta 앱에서 ‘SMS’ 권한을 허용해 주세요.</source>
        <translation>要查看信息，请在手机上的 Quorvanta 应用中允许“短信”权限。</translation>
    </message>
    <message>
        <source>왼쪽에서 대화를 선택하세요</source>
        <translation>请在左侧选择对话</translation>
    </message>
    <message>
        <source>주고받은 문자가 여기에 표시돼요. 오른쪽 위 ‘새 메시지’로 바로 보낼 수도 있어요.</source>
        <translation>收发的信息会显示在这里。也可以通过右上角的“新信息”直接发送。</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>재난문자에는 답장할 수 없어요.</source>
        <translation>无法回复紧急警报。</translation>
    </message>
</context>
<context>
    <name>MessagesView</name>
    <message>
        <source>메시지</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>예약 메시지</source>
        <translation>定时信息</translation>
    </message>
    <message numerus="yes">
        <source>예약 메시지 %n건</source>
        <translation>
            <numerusform>定时信息 %n 条</numerusform>
        </translation>
    </message>
    <message>
        <source>예약된 메시지</source>
        <translation>已定时的信息</translation>
    </message>
    <message>
        <source>새 메시지</source>
        <translation>新信息</translation>
    </message>
    <message>
        <source>새 메시지 작성</source>
        <translation>写新信息</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>문자 대화를 CSV 파일로 저장해요</source>
        <translation>将信息对话保存为 CSV 文件</translation>
    </message>
</context>
<context>
    <name>MicInstallTutorial</name>
    <message>
        <source>설정에서 ‘폰을 다른 앱의 마이크로’를 켜면 설치가 시작돼요.</source>
        <translation>在设置中开启“将手机用作其他应用的麦克风”即开始安装。</translation>
    </message>
    <message>
        <source>데스크톱의 소리 설정 ‘입력’에서도 ‘Quorvanta 마이크’를 고를 수 있어요.</source>
        <translation>也可以在桌面声音设置的“输入”中选择‘Quorvanta 마이크’。</translation>
    </message>
    <message>
        <source>이제 다른 앱의 마이크 목록에 ‘Quorvanta 마이크’가 떠요.</source>
        <translation>现在‘Quorvanta 마이크’会出现在其他应用的麦克风列表中。</translation>
    </message>
    <message>
        <source>소리 설정에서 확인</source>
        <translation>在声音设置中查看</translation>
    </message>
    <message>
        <source>안 보이면 오디오 재시작이 필요할 수 있어요(드물게 로그아웃/재부팅).</source>
        <translation>如果没有出现，可能需要重启音频服务（少数情况下需要注销/重启）。</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>네트워크</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>소리</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>전원</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>입력 장치</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>麦克风</translation>
    </message>
</context>
<context>
    <name>MicToggleRow</name>
    <message>
        <source>폰을 다른 앱의 마이크로</source>
        <translation>将手机用作其他应用的麦克风</translation>
    </message>
</context>
<context>
    <name>MirrorControlBar</name>
    <message>
        <source>휴대폰 컨트롤</source>
        <translation>手机控制</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>主屏幕</translation>
    </message>
    <message>
        <source>최근 앱</source>
        <translation>最近应用</translation>
    </message>
    <message>
        <source>소리 켜기</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>음소거</source>
        <translation>静音</translation>
    </message>
</context>
<context>
    <name>MirrorSurfaceView</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>手机屏幕</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>화면 미러링</source>
        <translation>屏幕镜像</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>폰 화면을 캡처해 컴퓨터에 저장하고 클립보드에 복사</source>
        <translation>截取手机屏幕，保存到电脑并复制到剪贴板</translation>
    </message>
    <message>
        <source>녹화 정지</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>화면 녹화</source>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <source>녹화를 멈추고 컴퓨터에 저장</source>
        <translation>停止录制并保存到电脑</translation>
    </message>
    <message>
        <source>폰 화면 녹화 시작 (최대 3분)</source>
        <translation>开始录制手机屏幕（最长 3 分钟）</translation>
    </message>
    <message>
        <source>컨트롤 위치</source>
        <translation>控制栏位置</translation>
    </message>
    <message>
        <source>뒤로·홈·최근 앱 컨트롤 막대의 위치를 바꿔요</source>
        <translation>更改返回·主屏幕·最近应用控制栏的位置</translation>
    </message>
    <message>
        <source>아래쪽</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>새 창으로 열기</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>미러링을 별도 창으로 띄워요</source>
        <translation>在单独的窗口中显示镜像</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>화면 미러링을 정지해요</source>
        <translation>停止屏幕镜像</translation>
    </message>
    <message>
        <source>화면 미러링 시작</source>
        <translation>开始屏幕镜像</translation>
    </message>
    <message>
        <source>폰 화면 미러링을 시작해요</source>
        <translation>开始镜像手机屏幕</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>还没有连接的设备</translation>
    </message>
    <message>
        <source>화면을 미러링하려면 휴대폰을 먼저 연결해 주세요. ‘기기’ 탭에서 무선으로 연결할 수 있어요.</source>
        <translation>要镜像屏幕，请先连接手机。可以在“设备”标签页中进行无线连接。</translation>
    </message>
    <message>
        <source>%1 화면을 불러오는 중…</source>
        <translation>正在加载 %1 的屏幕…</translation>
    </message>
    <message>
        <source>미러링을 시작하지 못했어요</source>
        <translation>无法开始镜像</translation>
    </message>
    <message>
        <source>실시간</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>录制中 %1</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MirrorWindow</name>
    <message>
        <source>화면 미러링</source>
        <translation>屏幕镜像</translation>
    </message>
</context>
<context>
    <name>MmsImageView</name>
    <message>
        <source>사진</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>사진을 불러오지 못했어요</source>
        <translation>无法加载照片</translation>
    </message>
</context>
<context>
    <name>MockPhone</name>
    <message>
        <source>9:41</source>
        <translation>9:41</translation>
    </message>
</context>
<context>
    <name>MuteKeywordsPopup</name>
    <message>
        <source>음소거 키워드</source>
        <translation>静音关键词</translation>
    </message>
    <message>
        <source>이 단어가 들어간 휴대폰 알림은 컴퓨터에 표시되지 않아요.</source>
        <translation>包含这些词的手机通知不会显示在这台电脑上。</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>이 음소거 키워드를 지워요</source>
        <translation>删除此静音关键词</translation>
    </message>
    <message>
        <source>아직 없어요</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>키워드 추가</source>
        <translation>添加关键词</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>NetworkWarningCard</name>
    <message>
        <source>여러 네트워크가 켜져 있어 자동 검색이 막힐 수 있어요</source>
        <translation>同时开启了多个网络，可能会妨碍自动搜索</translation>
    </message>
    <message>
        <source>이더넷과 Wi‑Fi가 같은 네트워크에 함께 연결돼 있으면 폰이 자동으로 안 보일 수 있어요. 아래 방법으로 연결하세요.</source>
        <translation>如果以太网和 Wi‑Fi 同时连接到同一网络，手机可能不会被自动发现。请用下面的方法连接。</translation>
    </message>
    <message>
        <source>IP로 직접 연결</source>
        <translation>通过 IP 直接连接</translation>
    </message>
    <message>
        <source>이더넷 끄고 검색</source>
        <translation>关闭以太网并搜索</translation>
    </message>
</context>
<context>
    <name>NotificationGroupCard</name>
    <message>
        <source>이 앱 알림 모두 지우기</source>
        <translation>清除此应用的所有通知</translation>
    </message>
    <message>
        <source>간략히 보기</source>
        <translation>收起</translation>
    </message>
    <message numerus="yes">
        <source>+%n개 더보기</source>
        <translation>
            <numerusform>还有 %n 条</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationGroupList</name>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>NotificationItemRow</name>
    <message>
        <source>새 알림</source>
        <translation>新通知</translation>
    </message>
    <message>
        <source>폰에서 이 알림 열기</source>
        <translation>在手机上打开此通知</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>이 알림을 지워요</source>
        <translation>清除此通知</translation>
    </message>
    <message>
        <source>답장</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>답장을 보내지 못했어요. 다시 보내 주세요.</source>
        <translation>回复未能发送。请重新发送。</translation>
    </message>
    <message>
        <source>10분 미루기</source>
        <translation>推迟 10 分钟</translation>
    </message>
    <message>
        <source>1시간 미루기</source>
        <translation>推迟 1 小时</translation>
    </message>
    <message>
        <source>‘%1’ 알림 끄기</source>
        <translation>关闭“%1”的通知</translation>
    </message>
    <message>
        <source>답장을 보냈어요</source>
        <translation>已发送回复</translation>
    </message>
</context>
<context>
    <name>NotificationRows</name>
    <message>
        <source>폰 알림을 데스크톱 알림으로 받기</source>
        <translation>在这台电脑上接收手机通知</translation>
    </message>
    <message>
        <source>데스크톱 알림 서버가 없어요</source>
        <translation>没有桌面通知服务器</translation>
    </message>
    <message>
        <source>이 데스크톱에서 알림 서버가 실행되고 있지 않아 휴대폰·전화 알림이 컴퓨터에 뜨지 않아요. 데스크톱의 알림 기능을 켜 주세요.</source>
        <translation>此桌面没有运行通知服务器，手机和来电通知无法显示在这台电脑上。请打开桌面的通知功能。</translation>
    </message>
    <message>
        <source>시스템 설정에서 켜기</source>
        <translation>在系统设置中打开</translation>
    </message>
    <message>
        <source>테스트 알림 보내기</source>
        <translation>发送测试通知</translation>
    </message>
    <message>
        <source>테스트 알림을 보내는 중…</source>
        <translation>正在发送测试通知…</translation>
    </message>
    <message>
        <source>테스트 알림을 보냈어요. 화면에 알림이 떴는지 확인해 보세요.</source>
        <translation>测试通知已发送。请查看屏幕上是否出现了通知。</translation>
    </message>
    <message>
        <source>데스크톱 알림 서버가 받지 않아 테스트 알림을 보내지 못했어요.</source>
        <translation>桌面通知服务器未接收，测试通知未能发送。</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPopup</name>
    <message>
        <source>알림 설정</source>
        <translation>通知设置</translation>
    </message>
    <message>
        <source>폰 알림을 데스크톱 알림으로 받기</source>
        <translation>在这台电脑上接收手机通知</translation>
    </message>
    <message>
        <source>배터리 부족·완충 알림</source>
        <translation>电量不足和充满提醒</translation>
    </message>
    <message>
        <source>충전 도달 알림</source>
        <translation>充电达到提醒</translation>
    </message>
    <message>
        <source>충전 알림 기준: %1%</source>
        <translation>充电提醒阈值：%1%</translation>
    </message>
    <message>
        <source>인증번호 자동 입력</source>
        <translation>自动填写验证码</translation>
    </message>
    <message>
        <source>문자로 온 인증번호를 지금 보고 있는 입력칸에 Ctrl+V로 바로 채워줘요.</source>
        <translation>用 Ctrl+V 将短信收到的验证码直接填入当前输入框。</translation>
    </message>
</context>
<context>
    <name>NotificationsController</name>
    <message>
        <source>휴대폰에서 알림을 지우지 못했어요</source>
        <translation>未能在手机上清除通知</translation>
    </message>
</context>
<context>
    <name>NotificationsView</name>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>폰의 모든 알림을 지웁니다</source>
        <translation>清除手机上的所有通知</translation>
    </message>
    <message>
        <source>음소거 키워드</source>
        <translation>静音关键词</translation>
    </message>
    <message>
        <source>이 단어가 들어간 알림은 컴퓨터에 표시하지 않아요</source>
        <translation>不在这台电脑上显示包含这些词的通知</translation>
    </message>
    <message>
        <source>알림 설정</source>
        <translation>通知设置</translation>
    </message>
    <message>
        <source>배터리·충전·인증번호 자동 입력 등 알림 동작을 설정해요</source>
        <translation>设置电池、充电、验证码自动填写等通知行为</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>폰 알림 목록을 다시 불러와요</source>
        <translation>重新加载手机通知列表</translation>
    </message>
    <message>
        <source>알림 접근 권한이 필요해요</source>
        <translation>需要通知访问权限</translation>
    </message>
    <message>
        <source>휴대폰 Quorvanta 앱에서 ‘알림 접근(Notification access)’을 허용하면 폰 알림이 여기에 바로 떠요.</source>
        <translation>在手机的 Quorvanta 应用中允许“通知访问（Notification access）”后，手机通知会立即显示在这里。</translation>
    </message>
    <message>
        <source>새 알림이 없어요</source>
        <translation>没有新通知</translation>
    </message>
    <message>
        <source>휴대폰에 알림이 오면 여기에서 바로 확인할 수 있어요.</source>
        <translation>手机收到通知后，可以立即在这里查看。</translation>
    </message>
    <message>
        <source>폰의 알림을 모두 지울까요?</source>
        <translation>清除手机上的所有通知吗？</translation>
    </message>
    <message>
        <source>휴대폰에 표시된 알림도 함께 사라져요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>手机上显示的通知也会一起消失。此操作无法撤销。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>OnboardingGuideView</name>
    <message>
        <source>개발자 옵션 켜기</source>
        <translation>开启开发者选项</translation>
    </message>
    <message>
        <source>무선 디버깅 켜기</source>
        <translation>开启无线调试</translation>
    </message>
    <message>
        <source>QR 코드로 페어링</source>
        <translation>用二维码配对</translation>
    </message>
    <message>
        <source>개발자 옵션 켜는 법</source>
        <translation>如何开启开发者选项</translation>
    </message>
    <message>
        <source>USB 없이 무선 연결을 쓰려면 한 번만 설정하면 됩니다.</source>
        <translation>只需设置一次，即可不用 USB 无线连接。</translation>
    </message>
    <message>
        <source>안내 창을 닫아요</source>
        <translation>关闭指南</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>자동 재생 중</source>
        <translation>自动播放中</translation>
    </message>
    <message>
        <source>이제 연결하기</source>
        <translation>立即连接</translation>
    </message>
    <message>
        <source>설정 → 휴대전화 정보 → 소프트웨어 정보에서 ‘빌드 번호’를 7번 연속으로 누르세요.</source>
        <translation>在 设置 → 关于手机 → 软件信息 中连续点按“版本号”7 次。</translation>
    </message>
    <message>
        <source>설정 → 개발자 옵션 → ‘무선 디버깅’을 켜고, 현재 Wi-Fi에서 허용하세요.</source>
        <translation>开启 设置 → 开发者选项 → “无线调试”，并在当前 Wi-Fi 上允许。</translation>
    </message>
    <message>
        <source>‘QR 코드로 기기 페어링’을 눌러 Quorvanta가 보여주는 QR을 스캔하면 끝입니다.</source>
        <translation>点按“使用二维码配对设备”，扫描 Quorvanta 显示的二维码即可完成。</translation>
    </message>
</context>
<context>
    <name>PairScene</name>
    <message>
        <source>Quorvanta의 QR을 스캔하세요</source>
        <translation>扫描 Quorvanta 的二维码</translation>
    </message>
    <message>
        <source>무선 디버깅</source>
        <translation>无线调试</translation>
    </message>
    <message>
        <source>QR 코드로 기기 페어링</source>
        <translation>使用二维码配对设备</translation>
    </message>
    <message>
        <source>카메라로 QR 스캔</source>
        <translation>用相机扫描二维码</translation>
    </message>
    <message>
        <source>페어링 코드로 기기 페어링</source>
        <translation>使用配对码配对设备</translation>
    </message>
    <message>
        <source>6자리 코드 입력</source>
        <translation>输入 6 位配对码</translation>
    </message>
</context>
<context>
    <name>PairingManager</name>
    <message>
        <source>시간이 초과되었습니다. 폰의 ‘무선 디버깅 → QR 코드로 기기 페어링’에서 이 QR을 스캔했는지, 같은 Wi-Fi인지 확인하세요.</source>
        <translation>已超时。请确认已在手机的“无线调试 → 使用二维码配对设备”中扫描此二维码，并且两者连接的是同一 Wi-Fi。</translation>
    </message>
    <message>
        <source>페어링은 완료됐습니다. 폰의 무선 디버깅 메인 화면에 표시된 IP:포트로 ‘직접 연결’해 주세요.</source>
        <translation>配对已完成。请使用手机无线调试主界面上显示的 IP:端口进行“直接连接”。</translation>
    </message>
    <message>
        <source>페어링 성공! 폰의 무선 디버깅 메인 화면에 보이는 IP:포트를 아래 ‘직접 연결’에 입력해 연결을 완료하세요.</source>
        <translation>配对成功！请将手机无线调试主界面上显示的 IP:端口输入下方的“直接连接”，以完成连接。</translation>
    </message>
</context>
<context>
    <name>PairingStatusLine</name>
    <message>
        <source>대기 중</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>QR 스캔을 기다리는 중… 폰에서 QR 코드를 스캔하세요.</source>
        <translation>正在等待扫描二维码… 请用手机扫描二维码。</translation>
    </message>
    <message>
        <source>페어링 중…</source>
        <translation>正在配对…</translation>
    </message>
    <message>
        <source>연결 중…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>연결됨: %1. 기기 목록에 표시됩니다.</source>
        <translation>已连接：%1。它将显示在设备列表中。</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>PermissionNeededView</name>
    <message>
        <source>휴대폰에서 권한 열기</source>
        <translation>在手机上打开权限</translation>
    </message>
    <message>
        <source>휴대폰에서 권한을 허용하면 자동으로 동기화돼요.</source>
        <translation>在手机上允许后，将自动开始同步。</translation>
    </message>
</context>
<context>
    <name>PhoneBatteryIntent</name>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>手机未连接。</translation>
    </message>
    <message>
        <source>휴대폰 배터리는 %1%예요.</source>
        <translation>手机电量为%1%。</translation>
    </message>
</context>
<context>
    <name>PhoneOriginCallGlyph</name>
    <message>
        <source>내 휴대폰으로 발신</source>
        <translation>用我的手机拨打</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <source>이미지</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>첨부할 사진을 고르세요.</source>
        <translation>选择要附加的照片。</translation>
    </message>
    <message>
        <source>첨부</source>
        <translation>附加</translation>
    </message>
</context>
<context>
    <name>PhotoPreview</name>
    <message>
        <source>편집됨</source>
        <translation>已编辑</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>이 사진을 컴퓨터나 휴대폰에 저장해요</source>
        <translation>将这张照片保存到电脑或手机</translation>
    </message>
    <message>
        <source>컴퓨터에 저장</source>
        <translation>保存到电脑</translation>
    </message>
    <message>
        <source>휴대폰에 저장</source>
        <translation>保存到手机</translation>
    </message>
    <message>
        <source>미리보기를 닫아요</source>
        <translation>关闭预览</translation>
    </message>
    <message>
        <source>이전 사진 (←)</source>
        <translation>上一张照片 (←)</translation>
    </message>
    <message>
        <source>다음 사진 (→)</source>
        <translation>下一张照片 (→)</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>원래 크기</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>왼쪽으로 회전</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>오른쪽으로 회전</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>자르기 적용</source>
        <translation>应用裁剪</translation>
    </message>
</context>
<context>
    <name>PhotoSaver</name>
    <message>
        <source>휴대폰 ‘Pictures/Quorvanta’에 %1×%2 크기로 줄여 저장했어요</source>
        <translation>已缩小为 %1×%2 并保存到手机的“Pictures/Quorvanta”</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 %2×%3 크기로 줄여 저장했어요</source>
        <translation>已缩小为 %2×%3 并保存到“%1”文件夹</translation>
    </message>
    <message>
        <source>휴대폰 ‘Pictures/Quorvanta’에 저장했어요</source>
        <translation>已保存到手机的“Pictures/Quorvanta”</translation>
    </message>
    <message>
        <source>휴대폰에 저장하지 못했어요.</source>
        <translation>无法保存到手机。</translation>
    </message>
    <message>
        <source>저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>无法保存。请重试。</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 저장했어요</source>
        <translation>已保存到“%1”文件夹</translation>
    </message>
    <message>
        <source>저장하지 못했어요.</source>
        <translation>无法保存。</translation>
    </message>
</context>
<context>
    <name>PopoutMirrorView</name>
    <message>
        <source>화면을 불러오는 중</source>
        <translation>正在加载屏幕</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>미러링을 시작하지 못했어요</source>
        <translation>无法开始镜像</translation>
    </message>
    <message>
        <source>앱으로 가져오기</source>
        <translation>移回应用</translation>
    </message>
</context>
<context>
    <name>QrPanel</name>
    <message>
        <source>페어링 QR 코드</source>
        <translation>配对二维码</translation>
    </message>
    <message>
        <source>기기에서 설정 → 개발자 옵션 → ‘무선 디버깅’을 켭니다.</source>
        <translation>在设备上打开 设置 → 开发者选项 → “无线调试”。</translation>
    </message>
    <message>
        <source>‘QR 코드로 기기 페어링’을 누릅니다.</source>
        <translation>点按“使用二维码配对设备”。</translation>
    </message>
    <message>
        <source>왼쪽 QR 코드를 스캔합니다. 자동으로 페어링·연결됩니다.</source>
        <translation>扫描左侧的二维码，将自动配对并连接。</translation>
    </message>
    <message>
        <source>개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.</source>
        <translation>如果没有开发者选项：请在 设置 → 关于手机 中连续点按“版本号”7 次。</translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>스크린샷을 저장했어요</source>
        <translation>已保存截图</translation>
    </message>
    <message>
        <source>스크린샷을 찍지 못했어요</source>
        <translation>无法截图</translation>
    </message>
    <message>
        <source>보낼 내용이 없어요</source>
        <translation>没有可发送的内容</translation>
    </message>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>已将剪贴板发送到手机</translation>
    </message>
    <message>
        <source>클립보드를 보내지 못했어요</source>
        <translation>无法发送剪贴板</translation>
    </message>
    <message>
        <source>파일을 폰으로 보냈어요</source>
        <translation>已将文件发送到手机</translation>
    </message>
    <message>
        <source>파일을 보내지 못했어요</source>
        <translation>无法发送文件</translation>
    </message>
    <message>
        <source>전체 받기</source>
        <translation>全部接收</translation>
    </message>
    <message>
        <source>중요 알림만</source>
        <translation>仅限重要通知</translation>
    </message>
    <message>
        <source>알람만</source>
        <translation>仅限闹钟</translation>
    </message>
    <message>
        <source>모두 차단</source>
        <translation>全部屏蔽</translation>
    </message>
    <message>
        <source>휴대폰으로 보낼 파일을 선택하세요.</source>
        <translation>选择要发送到手机的文件。</translation>
    </message>
</context>
<context>
    <name>QuickActionsGrid</name>
    <message>
        <source>빠른 작업</source>
        <translation>快捷操作</translation>
    </message>
    <message>
        <source>벨소리 끄기</source>
        <translation>停止响铃</translation>
    </message>
    <message>
        <source>내 폰 찾기</source>
        <translation>查找我的手机</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>클립보드 보내기</source>
        <translation>发送剪贴板</translation>
    </message>
    <message>
        <source>핫스팟</source>
        <translation>热点</translation>
    </message>
    <message>
        <source>방해 금지</source>
        <translation>勿扰模式</translation>
    </message>
    <message>
        <source>파일 보내기</source>
        <translation>发送文件</translation>
    </message>
</context>
<context>
    <name>QuickReplyManageView</name>
    <message>
        <source>빠른 답장 관리</source>
        <translation>管理快速回复</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>빠른 답장</source>
        <translation>快速回复</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>새 답장 추가</source>
        <translation>添加新回复</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>QuickReplyMenu</name>
    <message>
        <source>빠른 답장</source>
        <translation>快速回复</translation>
    </message>
    <message>
        <source>빠른 답장 관리…</source>
        <translation>管理快速回复…</translation>
    </message>
</context>
<context>
    <name>QuickReplyStore</name>
    <message>
        <source>네, 알겠습니다 👍</source>
        <translation>好的，知道了 👍</translation>
    </message>
    <message>
        <source>지금 통화 가능해요</source>
        <translation>现在可以通话</translation>
    </message>
    <message>
        <source>곧 도착해요</source>
        <translation>我马上到</translation>
    </message>
    <message>
        <source>회의 중이라 나중에 연락드릴게요</source>
        <translation>正在开会，稍后联系你</translation>
    </message>
    <message>
        <source>확인했어요. 감사합니다!</source>
        <translation>收到了，谢谢！</translation>
    </message>
</context>
<context>
    <name>RecipientList</name>
    <message>
        <source>‘%1’ 추가</source>
        <translation>添加“%1”</translation>
    </message>
</context>
<context>
    <name>ReplyWindow</name>
    <message>
        <source>답장</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>输入消息</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>ScheduleStore</name>
    <message>
        <source>저장된 예약 메시지를 읽지 못해 따로 보관했어요: %1</source>
        <translation>无法读取已保存的定时消息，已另行保存: %1</translation>
    </message>
    <message>
        <source>저장된 예약 메시지를 읽지 못했어요. 새 예약은 저장되지 않아요: %1</source>
        <translation>无法读取已保存的定时消息。新的定时消息不会被保存: %1</translation>
    </message>
    <message>
        <source>예약 메시지를 저장할 수 없어 보내지 못하고 있어요: %1</source>
        <translation>无法保存定时信息，因此未能发送: %1</translation>
    </message>
</context>
<context>
    <name>ScheduledListView</name>
    <message>
        <source>예약된 메시지</source>
        <translation>定时消息</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>예약된 메시지가 없어요</source>
        <translation>没有定时消息</translation>
    </message>
    <message>
        <source>새 메시지에서 ‘나중에 보내기’로 보낼 시각을 정할 수 있어요.</source>
        <translation>可在新消息中通过“稍后发送”设定发送时间。</translation>
    </message>
</context>
<context>
    <name>ScheduledMessage</name>
    <message>
        <source>휴대폰이 보냈다고 확인해 주지 않았어요</source>
        <translation>手机未确认已发送</translation>
    </message>
    <message>
        <source>보내는 중에 앱이 종료되어 보냈는지 알 수 없어요</source>
        <translation>发送时应用已退出，无法确定是否已发送</translation>
    </message>
</context>
<context>
    <name>ScheduledRow</name>
    <message>
        <source>다시 보내기</source>
        <translation>重新发送</translation>
    </message>
    <message>
        <source>예약 취소</source>
        <translation>取消定时</translation>
    </message>
</context>
<context>
    <name>ScrcpyError</name>
    <message>
        <source>scrcpy 서버 실행 실패: </source>
        <translation>无法启动 scrcpy 服务器：</translation>
    </message>
    <message>
        <source>지원하지 않는 코덱입니다 (0x%1).</source>
        <translation>不支持的编解码器 (0x%1)。</translation>
    </message>
    <message>
        <source>시간 초과: </source>
        <translation>超时：</translation>
    </message>
    <message>
        <source>기기와의 연결이 종료되었습니다.</source>
        <translation>与设备的连接已断开。</translation>
    </message>
    <message>
        <source>기기가 잘못된 데이터를 보냈습니다: </source>
        <translation>设备发送了无效数据：</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>검색어를 지워요</source>
        <translation>清除搜索内容</translation>
    </message>
</context>
<context>
    <name>SectionPlaceholder</name>
    <message>
        <source>준비 중</source>
        <translation>即将推出</translation>
    </message>
</context>
<context>
    <name>ServerLaunch</name>
    <message>
        <source>휴대폰에서 실행할 미러링 서버 파일이 설치되어 있지 않아요. Quorvanta를 다시 설치해 주세요.</source>
        <translation>未安装在手机上运行的镜像服务器文件。请重新安装 Quorvanta。</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>이 폴더 사용</source>
        <translation>使用此文件夹</translation>
    </message>
    <message>
        <source>시스템 기본</source>
        <translation>系统默认</translation>
    </message>
</context>
<context>
    <name>SettingsHubView</name>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>컴퓨터를 켜면 Quorvanta가 자동 실행돼 연결을 유지해요. 창을 닫아도 시스템 트레이에 남아요.</source>
        <translation>登录后 Quorvanta 会自动启动并保持连接。关闭窗口后它仍留在系统托盘中。</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>백그라운드 연결</source>
        <translation>后台连接</translation>
    </message>
    <message>
        <source>항상 켜짐</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>‘테스트 알림 보내기’를 눌렀을 때 컴퓨터에 배너가 뜨면 휴대폰·전화 알림도 정상 표시돼요. 배터리·충전·인증번호 자동 입력·방해 금지 같은 알림 동작은 ‘알림’ 탭의 ‘알림 설정’에서 바꿀 수 있어요.</source>
        <translation>如果点按“发送测试通知”后出现横幅，手机和来电通知也会正常显示。电池、充电、验证码自动填充、勿扰等通知行为可在“通知”标签的“通知设置”中更改。</translation>
    </message>
    <message>
        <source>클립보드</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>컴퓨터에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 컴퓨터로 자동 전달돼요. 휴대폰 사진은 공유 메뉴의 ‘컴퓨터로 보내기’ 또는 빠른 설정 타일로 보낼 수 있어요.</source>
        <translation>在这里复制的文字和图片会自动发送到手机，手机上复制的文字会自动发送到这里。手机照片可通过分享菜单中的“发送到电脑”或快捷设置磁贴发送。</translation>
    </message>
    <message>
        <source>클립보드 자동 공유</source>
        <translation>自动共享剪贴板</translation>
    </message>
    <message>
        <source>소리</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>미러링 중 휴대폰에서 재생되는 음악·영상 소리가 컴퓨터 스피커로 나와요. 켜고 끄기는 다음 미러링부터 적용되고, 미러링 화면의 스피커 버튼으로 바로 음소거할 수 있어요.</source>
        <translation>镜像时，手机播放的音乐和视频声音会从这台电脑的扬声器播放。开关将从下次镜像起生效，镜像界面的扬声器按钮可立即静音。</translation>
    </message>
    <message>
        <source>폰 소리를 컴퓨터로 듣기</source>
        <translation>在这台电脑上播放手机声音</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>새 사진 자동 가져오기</source>
        <translation>自动导入新照片</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>기본값은 시스템 언어예요. 바꾸면 앱이 자동으로 다시 시작돼요.</source>
        <translation>默认使用系统语言。更改后应用会自动重新启动。</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.</source>
        <translation>每天自动检查一次新版本。要立即检查，请点按“检查更新…”。</translation>
    </message>
    <message>
        <source>이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.</source>
        <translation>此版本未设置更新检查。请在获取此应用的地方查看新版本。</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>문제가 생기면 진단 정보와 함께 보내주세요. 버전·연결 상태·최근 로그가 자동으로 수집돼 원인을 빨리 찾는 데 도움이 돼요.</source>
        <translation>如遇问题，请连同诊断信息一起发送。版本、连接状态和最近日志会自动收集，有助于快速找到原因。</translation>
    </message>
    <message>
        <source>버그 리포트 보내기</source>
        <translation>发送错误报告</translation>
    </message>
    <message>
        <source>버그 리포트를 보냈어요. 고마워요!</source>
        <translation>已发送错误报告。谢谢！</translation>
    </message>
    <message>
        <source>버그 리포트를 보내는 중…</source>
        <translation>正在发送错误报告…</translation>
    </message>
    <message>
        <source>버그 리포트를 받는 곳에서 받지 않았어요. 다시 보내 주세요.</source>
        <translation>错误报告未被接收方接受。请重新发送。</translation>
    </message>
    <message>
        <source>버그 리포트를 아직 보내지 못했어요. 저장해 두었다가 다음에 Quorvanta를 시작할 때 다시 보내요.</source>
        <translation>错误报告尚未发送。已保存，下次启动 Quorvanta 时会重新发送。</translation>
    </message>
</context>
<context>
    <name>SettingsPrograms</name>
    <message>
        <source>%1을 열 프로그램이 이 컴퓨터에 없어요. 데스크톱의 설정 앱에서 직접 열어 주세요.</source>
        <translation>这台电脑上没有可以打开%1的程序。请在桌面的设置应用中直接打开。</translation>
    </message>
    <message>
        <source>%1을 열지 못했어요. 데스크톱의 설정 앱에서 직접 열어 주세요.</source>
        <translation>无法打开%1。请在桌面的设置应用中直接打开。</translation>
    </message>
    <message>
        <source>카메라 설정</source>
        <translation>摄像头设置</translation>
    </message>
    <message>
        <source>소리 설정</source>
        <translation>声音设置</translation>
    </message>
    <message>
        <source>알림 설정</source>
        <translation>通知设置</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>컴퓨터를 켜면 Quorvanta가 자동으로 실행돼 휴대폰과 연결을 유지해요.</source>
        <translation>登录后 Quorvanta 会自动启动并与手机保持连接。</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>창을 닫아도 시스템 트레이에 남아 휴대폰과 연결을 유지해요. 완전히 끄려면 시스템 트레이에서 종료하세요.</source>
        <translation>关闭窗口后 Quorvanta 仍留在系统托盘中并与手机保持连接。要完全退出，请在系统托盘中退出。</translation>
    </message>
    <message>
        <source>백그라운드 연결</source>
        <translation>后台连接</translation>
    </message>
    <message>
        <source>항상 켜짐</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.</source>
        <translation>每天自动检查一次新版本。要立即检查，请点按“检查更新…”。</translation>
    </message>
    <message>
        <source>이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.</source>
        <translation>此版本未设置更新检查。请在获取此应用的地方查看新版本。</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>‘테스트 알림 보내기’를 눌렀을 때 컴퓨터에 배너가 뜨면 휴대폰·전화 알림도 정상적으로 표시돼요.</source>
        <translation>如果点按“发送测试通知”后出现横幅，手机和来电通知也会正常显示。</translation>
    </message>
    <message>
        <source>클립보드</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>컴퓨터에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 컴퓨터로 자동 전달돼요. 휴대폰 사진은 공유 메뉴에서 ‘컴퓨터로 보내기’를 누르면 컴퓨터 클립보드로 들어와요.</source>
        <translation>在这里复制的文字和图片会自动发送到手机，手机上复制的文字会自动发送到这里。在手机分享菜单中点按“发送到电脑”，照片会进入这里的剪贴板。</translation>
    </message>
    <message>
        <source>클립보드 자동 공유</source>
        <translation>自动共享剪贴板</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>휴대폰에서 새로 찍은 사진·스크린샷을 컴퓨터의 ‘사진/Quorvanta’ 폴더로 자동으로 가져와요. ‘저장 폴더’는 갤러리에서 사진을 내려받을 위치예요.</source>
        <translation>手机上新拍的照片和截图会自动导入“图片/Quorvanta”文件夹。“保存文件夹”是从图库下载照片的位置。</translation>
    </message>
    <message>
        <source>새 사진 자동 가져오기</source>
        <translation>自动导入新照片</translation>
    </message>
    <message>
        <source>기본값은 시스템 언어예요. 언어를 바꾸면 적용을 위해 앱이 자동으로 다시 시작돼요.</source>
        <translation>默认使用系统语言。更改语言后，应用会自动重新启动以生效。</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>연동</source>
        <translation>联动</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Quorvanta</source>
        <translation>Quorvanta</translation>
    </message>
</context>
<context>
    <name>StatusChip</name>
    <message>
        <source>연결 상태: %1</source>
        <translation>连接状态：%1</translation>
    </message>
    <message>
        <source>휴대폰 찾는 중…</source>
        <translation>正在查找手机…</translation>
    </message>
    <message>
        <source>연결 오류</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>未连接设备</translation>
    </message>
    <message>
        <source>%1 연결됨</source>
        <translation>已连接 %1</translation>
    </message>
    <message numerus="yes">
        <source>휴대폰 %n대 연결됨</source>
        <translation>
            <numerusform>已连接 %n 部手机</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>답장</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>输入消息</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>인증번호 %1</source>
        <translation>验证码 %1</translation>
    </message>
    <message>
        <source>클립보드에 복사됐어요 · Ctrl+V로 붙여넣기</source>
        <translation>已复制到剪贴板 · 按 Ctrl+V 粘贴</translation>
    </message>
    <message>
        <source>아직 클립보드에 복사되지 않았어요 · 복사를 눌러 주세요</source>
        <translation>尚未复制到剪贴板 · 请按“复制”</translation>
    </message>
    <message>
        <source>전화 수신</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>이미지를 클립보드에 복사했어요</source>
        <translation>已将图片复制到剪贴板</translation>
    </message>
    <message>
        <source>Ctrl+V로 붙여넣기</source>
        <translation>按 Ctrl+V 粘贴</translation>
    </message>
    <message>
        <source>새 사진 도착</source>
        <translation>新照片</translation>
    </message>
    <message numerus="yes">
        <source>휴대폰에서 사진 %n장을 가져왔어요</source>
        <translation>
            <numerusform>已从手机导入 %n 张照片</numerusform>
        </translation>
    </message>
    <message>
        <source>테스트 알림</source>
        <translation>测试通知</translation>
    </message>
    <message>
        <source>이 알림이 보이면 휴대폰 알림도 컴퓨터에 표시돼요.</source>
        <translation>如果能看到此通知，手机通知也会显示在这台电脑上。</translation>
    </message>
</context>
<context>
    <name>TextFileExport</name>
    <message>
        <source>파일을 저장하지 못했어요: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
</context>
<context>
    <name>TutorialFlow</name>
    <message>
        <source>이전</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>TutorialHubView</name>
    <message>
        <source>튜토리얼</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>막히는 부분이 있나요? 단계별 애니메이션을 따라 하면 돼요. 언제든 여기서 다시 볼 수 있어요.</source>
        <translation>遇到困难了吗？跟着分步动画操作即可。随时可以在这里重新观看。</translation>
    </message>
</context>
<context>
    <name>Tutorials</name>
    <message>
        <source>휴대폰 연결하기</source>
        <translation>连接手机</translation>
    </message>
    <message>
        <source>개발자 옵션 → 무선 디버깅 → QR 코드로 한 번에 연결해요.</source>
        <translation>开发者选项 → 无线调试 → 用二维码一次连接。</translation>
    </message>
    <message>
        <source>폰을 웹캠으로 켜기</source>
        <translation>将手机用作网络摄像头</translation>
    </message>
    <message>
        <source>‘웹캠·마이크로 사용’을 누르고 화상 통화 앱의 카메라 목록에서 ‘Quorvanta 카메라’를 고르면 돼요.</source>
        <translation>按下“用作网络摄像头·麦克风”，然后在视频通话应用的摄像头列表中选择‘Quorvanta 카메라’即可。</translation>
    </message>
    <message>
        <source>폰을 마이크로 켜기</source>
        <translation>将手机用作麦克风</translation>
    </message>
    <message>
        <source>스위치 한 번이면 ‘Quorvanta 마이크’가 다른 앱과 소리 설정의 마이크 목록에 떠요.</source>
        <translation>只需打开一个开关，‘Quorvanta 마이크’就会出现在其他应用和声音设置的麦克风列表中。</translation>
    </message>
</context>
<context>
    <name>UpdateAlert</name>
    <message>
        <source>업데이트</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>새 버전 Quorvanta %1이(가) 나왔어요. 릴리스 페이지에서 내려받을 수 있어요.</source>
        <translation>Quorvanta %1 新版本已发布，可在发布页面下载。</translation>
    </message>
    <message>
        <source>Quorvanta %1은(는) 최신 버전이에요.</source>
        <translation>Quorvanta %1 已是最新版本。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>릴리스 페이지 열기</source>
        <translation>打开发布页面</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>업데이트 정보를 받지 못했어요.</source>
        <translation>无法获取更新信息。</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명을 확인할 수 없어요.</source>
        <translation>无法验证更新信息的签名。</translation>
    </message>
    <message>
        <source>업데이트 정보를 읽을 수 없어요.</source>
        <translation>无法读取更新信息。</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>홈</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>VirtualCamera</name>
    <message>
        <source>가상 카메라를 시작하지 못했어요.</source>
        <translation>无法启动虚拟摄像头。</translation>
    </message>
    <message>
        <source>가상 카메라에 연결하지 못했어요.</source>
        <translation>无法连接到虚拟摄像头。</translation>
    </message>
    <message>
        <source>가상 카메라와의 연결이 끊겼어요.</source>
        <translation>与虚拟摄像头的连接已断开。</translation>
    </message>
    <message>
        <source>PipeWire(데스크톱의 영상·소리 서버)에 연결하지 못해 가상 카메라를 켜지 못했어요. PipeWire가 실행 중인지 확인해 주세요.</source>
        <translation>无法连接到 PipeWire（桌面的视频和声音服务器），虚拟摄像头未能开启。请确认 PipeWire 正在运行。</translation>
    </message>
</context>
<context>
    <name>VirtualMic</name>
    <message>
        <source>가상 마이크를 만들지 못했어요.</source>
        <translation>无法创建虚拟麦克风。</translation>
    </message>
    <message>
        <source>PipeWire(데스크톱의 소리 서버)에 연결하지 못했어요. PipeWire가 실행 중인지 확인해 주세요.</source>
        <translation>无法连接到 PipeWire（桌面的声音服务器）。请确认 PipeWire 正在运行。</translation>
    </message>
</context>
<context>
    <name>WebcamSettingsPanel</name>
    <message>
        <source>카메라</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>전면</source>
        <translation>前置</translation>
    </message>
    <message>
        <source>후면</source>
        <translation>后置</translation>
    </message>
    <message>
        <source>화질</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>표준 (720p)</source>
        <translation>标准 (720p)</translation>
    </message>
    <message>
        <source>높음 (1080p)</source>
        <translation>高 (1080p)</translation>
    </message>
    <message>
        <source>최고 (4K)</source>
        <translation>最高 (4K)</translation>
    </message>
    <message>
        <source>4K는 폰 카메라가 지원할 때만 열려요. 기기에 따라 4K는 30fps만 지원해요.</source>
        <translation>仅当手机摄像头支持时才能打开 4K。部分机型的 4K 仅支持 30fps。</translation>
    </message>
    <message>
        <source>부드러움</source>
        <translation>流畅度</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>자동 방향 맞춤</source>
        <translation>自动调整方向</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>마이크 설치 중…</source>
        <translation>正在安装麦克风…</translation>
    </message>
    <message>
        <source>설치됐어요. 한 번 **로그아웃/재시동**하면 ‘Quorvanta 마이크’가 다른 앱 목록에 떠요.</source>
        <translation>已安装。**注销/重启**一次后，‘Quorvanta 마이크’就会出现在其他应用的列表中。</translation>
    </message>
    <message>
        <source>다시 확인</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>소리 설정 열기</source>
        <translation>打开声音设置</translation>
    </message>
    <message>
        <source>폰을 다른 앱의 마이크로</source>
        <translation>将手机用作其他应用的麦克风</translation>
    </message>
    <message>
        <source>켜면 ‘Quorvanta 마이크’를 설치/사용해요.</source>
        <translation>开启后将安装/使用‘Quorvanta 마이크’。</translation>
    </message>
    <message>
        <source>볼륨</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>폰 마이크 소리가 작으면 올려요 (즉시 반영).</source>
        <translation>手机麦克风声音小时调高（立即生效）。</translation>
    </message>
    <message>
        <source>노이즈 캔슬링</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>AI가 목소리만 남겨요 — 키보드 소리·개 짖는 소리 같은 생활 소음과 삑— 하울링을 자동으로 걸러내요.</source>
        <translation>AI 只保留人声 — 自动滤除键盘声、狗叫声等生活噪音以及啸叫。</translation>
    </message>
    <message>
        <source>다른 앱에 송출 (카메라·마이크)</source>
        <translation>发送到其他应用（摄像头·麦克风）</translation>
    </message>
    <message>
        <source>켜면 Zoom·Discord 등에서 ‘Quorvanta 카메라’와 ‘Quorvanta 마이크’로 보여요.</source>
        <translation>开启后，Zoom、Discord 等应用中会显示‘Quorvanta 카메라’和‘Quorvanta 마이크’。</translation>
    </message>
    <message>
        <source>폰 소리 듣기 (이 컴퓨터)</source>
        <translation>收听手机声音（本电脑）</translation>
    </message>
    <message>
        <source>폰 마이크 소리를 이 컴퓨터 스피커로 들어요 (미리듣기·테스트용).</source>
        <translation>用本电脑的扬声器收听手机麦克风的声音（用于预听和测试）。</translation>
    </message>
    <message>
        <source>⚠️ 미리듣기+송출 동시엔 하울링이 날 수 있어요 — 노이즈 캔슬링이 잡아줘요.</source>
        <translation>⚠️ 同时预听和发送可能产生啸叫 — 降噪会将其消除。</translation>
    </message>
    <message>
        <source>잘 안 되면 — 튜토리얼 보기</source>
        <translation>不顺利？— 查看教程</translation>
    </message>
</context>
<context>
    <name>WebcamSetupOverlay</name>
    <message>
        <source>웹캠 설정 중…</source>
        <translation>正在设置网络摄像头…</translation>
    </message>
    <message>
        <source>송출 중 — 다른 앱에서 ‘Quorvanta 카메라·마이크’ 선택</source>
        <translation>发送中 — 在其他应用中选择‘Quorvanta 카메라·마이크’</translation>
    </message>
    <message>
        <source>송출 중 — 다른 앱에서 ‘Quorvanta 카메라’ 선택</source>
        <translation>发送中 — 在其他应用中选择‘Quorvanta 카메라’</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>다른 앱으로의 송출을 멈춰요</source>
        <translation>停止向其他应用发送</translation>
    </message>
    <message>
        <source>마이크도 쓰려면 한 번만 설치하면 돼요</source>
        <translation>如需同时使用麦克风，只需安装一次</translation>
    </message>
    <message>
        <source>마이크 켜기</source>
        <translation>打开麦克风</translation>
    </message>
    <message>
        <source>‘Quorvanta 마이크’ 설치</source>
        <translation>安装‘Quorvanta 마이크’</translation>
    </message>
    <message>
        <source>마이크 설치 중…</source>
        <translation>正在安装麦克风…</translation>
    </message>
    <message>
        <source>다른 앱 송출 꺼짐 · 설정에서 켤 수 있어요</source>
        <translation>向其他应用发送已关闭 · 可在设置中开启</translation>
    </message>
</context>
<context>
    <name>WebcamStartCard</name>
    <message>
        <source>이 폰을 다른 앱의 웹캠·마이크로</source>
        <translation>将这部手机用作其他应用的网络摄像头·麦克风</translation>
    </message>
    <message>
        <source>웹캠·마이크로 사용</source>
        <translation>用作网络摄像头·麦克风</translation>
    </message>
</context>
<context>
    <name>WebcamView</name>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>摄像头 · 麦克风</translation>
    </message>
    <message>
        <source>화면이 누워 있으면 90도씩 돌려요</source>
        <translation>画面横躺时每次旋转 90 度</translation>
    </message>
    <message>
        <source>화질·비율·카메라 설정</source>
        <translation>画质·比例·摄像头设置</translation>
    </message>
    <message>
        <source>연결된 기기가 없어요</source>
        <translation>没有已连接的设备</translation>
    </message>
    <message>
        <source>휴대폰을 연결하면 폰 카메라·마이크를 다른 앱에서 웹캠·마이크로 쓸 수 있어요.</source>
        <translation>连接手机后，即可在其他应用中将手机摄像头·麦克风用作网络摄像头·麦克风。</translation>
    </message>
    <message>
        <source>카메라 미리보기</source>
        <translation>摄像头预览</translation>
    </message>
    <message>
        <source>연결이 끊겨 다시 연결하는 중… (%1/3)</source>
        <translation>连接已断开，正在重新连接… (%1/3)</translation>
    </message>
    <message>
        <source>카메라를 여는 중…</source>
        <translation>正在打开摄像头…</translation>
    </message>
    <message>
        <source>카메라를 열지 못했어요</source>
        <translation>无法打开摄像头</translation>
    </message>
    <message>
        <source>(카메라 미러링은 Android 12 이상에서 지원돼요.)</source>
        <translation>（摄像头镜像需要 Android 12 及以上版本。）</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>설정 적용 중…</source>
        <translation>正在应用设置…</translation>
    </message>
    <message>
        <source>이 폰을 다른 앱의 웹캠·마이크로</source>
        <translation>将这部手机用作其他应用的网络摄像头·麦克风</translation>
    </message>
    <message>
        <source>Zoom·Meet·Discord 같은 앱에서 폰 카메라와 마이크를 쓰려면 한 번만 설정하면 돼요.</source>
        <translation>只需设置一次，即可在 Zoom、Meet、Discord 等应用中使用手机的摄像头和麦克风。</translation>
    </message>
    <message>
        <source>웹캠·마이크로 사용</source>
        <translation>用作网络摄像头·麦克风</translation>
    </message>
    <message>
        <source>따라하기</source>
        <translation>跟着做</translation>
    </message>
    <message>
        <source>카메라를 다시 여는 중… (%1/3)</source>
        <translation>正在重新打开摄像头…（%1/3）</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>화면 미러링</source>
        <translation>屏幕镜像</translation>
    </message>
    <message>
        <source>폰 화면을 컴퓨터에서 그대로</source>
        <translation>在电脑上原样显示手机屏幕</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>문자도 컴퓨터 키보드로 빠르게</source>
        <translation>用电脑键盘快速发短信</translation>
    </message>
    <message>
        <source>전화</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>전화를 컴퓨터에서 받고 걸어요</source>
        <translation>在电脑上接打电话</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>폰 알림을 컴퓨터에서 바로 확인</source>
        <translation>在电脑上即时查看手机通知</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>폰 사진을 컴퓨터에서 한눈에</source>
        <translation>在电脑上一览手机照片</translation>
    </message>
    <message>
        <source>내 폰, 컴퓨터에서 그대로</source>
        <translation>你的手机，原样呈现在电脑上</translation>
    </message>
    <message>
        <source>문자·전화·알림·사진, 그리고 화면까지
폰을 꺼내지 않아도 컴퓨터에서 이어서 쓸 수 있어요.</source>
        <translation>短信、电话、通知、照片，甚至屏幕
无需拿出手机，即可在电脑上继续使用。</translation>
    </message>
    <message>
        <source>내 폰 찾는 중…</source>
        <translation>正在查找我的手机…</translation>
    </message>
    <message>
        <source>내 폰 연결하기</source>
        <translation>连接我的手机</translation>
    </message>
    <message>
        <source>케이블 없이 Wi-Fi로 연결돼요</source>
        <translation>无需数据线，通过 Wi-Fi 连接</translation>
    </message>
    <message>
        <source>여러 네트워크가 켜져 있어 검색이 느릴 수 있어요. ‘연결하기’에서 IP로 직접 연결할 수 있어요.</source>
        <translation>开启了多个网络，搜索可能较慢。可以在“连接”中通过 IP 直接连接。</translation>
    </message>
    <message>
        <source>처음이세요? 개발자 옵션·무선 디버깅 켜는 법</source>
        <translation>第一次使用？如何开启开发者选项和无线调试</translation>
    </message>
</context>
<context>
    <name>WirelessPairingController</name>
    <message>
        <source>이더넷</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>자동으로 끄지 못했어요. 시스템 설정 → 네트워크에서 이더넷을 잠시 꺼주세요.</source>
        <translation>无法自动关闭。请在 系统设置 → 网络 中暂时关闭以太网。</translation>
    </message>
    <message>
        <source>이더넷을 껐어요. 다시 검색 중…</source>
        <translation>已关闭以太网。正在重新搜索…</translation>
    </message>
</context>
<context>
    <name>WirelessPairingView</name>
    <message>
        <source>무선 연결</source>
        <translation>无线连接</translation>
    </message>
    <message>
        <source>USB 없이 Wi-Fi로 Android 기기를 연결합니다 (Android 11+)</source>
        <translation>无需 USB，通过 Wi-Fi 连接 Android 设备（Android 11+）</translation>
    </message>
    <message>
        <source>연결 창을 닫아요</source>
        <translation>关闭连接窗口</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>연결 방식</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>페어링 코드</source>
        <translation>配对码</translation>
    </message>
    <message>
        <source>켜는 법</source>
        <translation>开启方法</translation>
    </message>
    <message>
        <source>개발자 옵션 · 무선 디버깅 켜는 법을 애니메이션으로 봅니다</source>
        <translation>通过动画查看如何开启开发者选项和无线调试</translation>
    </message>
</context>
<context>
    <name>WirelessToggleScene</name>
    <message>
        <source>이 네트워크에서 무선 디버깅을 허용하시겠어요?</source>
        <translation>要允许在此网络上进行无线调试吗？</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>개발자 옵션</source>
        <translation>开发者选项</translation>
    </message>
    <message>
        <source>USB 디버깅</source>
        <translation>USB 调试</translation>
    </message>
    <message>
        <source>USB 연결 시 디버그 모드</source>
        <translation>连接 USB 后进入调试模式</translation>
    </message>
    <message>
        <source>무선 디버깅</source>
        <translation>无线调试</translation>
    </message>
    <message>
        <source>Wi-Fi로 디버그 모드</source>
        <translation>通过 Wi-Fi 进入调试模式</translation>
    </message>
</context>
<context>
    <name>ClipboardPush</name>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>已将剪贴板发送到手机</translation>
    </message>
    <message>
        <source>보낼 내용이 없어요</source>
        <translation>没有可发送的内容</translation>
    </message>
    <message>
        <source>비밀번호나 인증번호는 폰으로 보내지 않아요</source>
        <translation>密码和验证码不会发送到手机</translation>
    </message>
    <message>
        <source>Wayland에서는 Quorvanta 창이 활성일 때만 클립보드를 읽을 수 있어요. 창에서 다시 보내 주세요</source>
        <translation>在 Wayland 上，只有 Quorvanta 窗口处于活动状态时才能读取剪贴板。请从窗口中重新发送</translation>
    </message>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>手机未连接。</translation>
    </message>
    <message>
        <source>클립보드를 보내지 못했어요</source>
        <translation>无法发送剪贴板</translation>
    </message>
</context>
</TS>
